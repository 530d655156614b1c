#pragma once
#include "platform/core/color.h"
#include "toolkit/node_forwards.h"

// What the text and price buttons share of their look.
namespace button_look {

inline constexpr platform::Color3B kTextColor{247, 245, 235};
inline constexpr platform::Color4B kGreenOutline{60, 130, 95, 255};
inline constexpr platform::Color4B kPurpleOutline{140, 55, 140, 255};

// Black, straight down by 2, unblurred.
void shadow(ZubNode::ZubLabel& label);
// The size the label keeps: the origin size too, or the next changed text would put the old size
// back.
void setFontSize(ZubNode::ZubLabel& label, float size);
// Reward types whose icon lookup names a cached sprite frame rather than a file.
bool isFrameReward(int rewardType);
// The reward's icon: a cached frame for heroes, pets, portraits and hero summons, else a file.
void showRewardIcon(platform::Sprite& icon, int rewardType, int index, bool small);
// The hidden alarm dot in the top-right corner, as the button's first icon.
void addAlarmDot(ZubNode::ZubButtonItem& button);

}  // namespace button_look
