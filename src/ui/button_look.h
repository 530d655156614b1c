#pragma once
#include "platform/core/color.h"

namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// What the text and price buttons share of their look.
namespace button_look {

inline constexpr platform::Color3B kTextColor{247, 245, 235};
inline constexpr platform::Color4B kGreenOutline{60, 130, 95, 255};
inline constexpr platform::Color4B kPurpleOutline{140, 55, 140, 255};

// Black, straight down by 2, unblurred.
void shadow(ZubNode::ZubLabel& label);
// The hidden alarm dot in the top-right corner, as the button's first icon.
void addAlarmDot(ZubNode::ZubButtonItem& button);

}  // namespace button_look
