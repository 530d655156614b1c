#pragma once
#include <string>

#include "platform/core/geometry.h"
#include "toolkit/zub_sprite_button.h"

class CellItem;
class GaugeEffect;
class InfoEventQuest;
namespace platform {
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSprite;
}  // namespace ZubNode

// The row every quest-list event lists a quest in: description with its number highlighted,
// progress gauge with a shine when full, reward cell, and at 86 % of the width either a quick
// button, a take button or the completed flag.
namespace quest_row_parts {

struct Row {
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    platform::Scale9Sprite* gaugeBack = nullptr;
    ZubNode::ZubSprite* bar = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    GaugeEffect* shine = nullptr;
    CellItem* rewardCell = nullptr;
    ZubNode::ZubSpriteButton* quickButton = nullptr;
    ZubNode::ZubSpriteButton* takeButton = nullptr;
    platform::Sprite* doneFlag = nullptr;
};

struct Look {
    platform::Size size;
    // Fractions of the row's height.
    float descY;
    float gaugeY;
    const char* screen;
};

// Lays the row out on `cell` (sized and anchored at its top middle). The quick button is made
// only when `quick` is set.
void build(platform::Node& cell, Row& row, const Look& look, const ZubNode::ZubSpriteButton::Listener& take,
           const ZubNode::ZubSpriteButton::Listener& quick);
// `text` shown with markup, every letter in the label's colour but the first run spelling
// `highlight`.
void describe(ZubNode::ZubLabel* label, const std::string& text, const std::string& highlight);
// The gauge, its count and the reward of the quest; true when its goal is reached. A goal of 0
// counts as reached.
bool showProgress(Row& row, const InfoEventQuest& quest);
// The take button's title.
void setTakeTitle(const Row& row, const std::string& title);
// A taken reward: the take button gone, the done flag up.
void showTaken(const Row& row);
// Greys the quick button (which stays active) while the content its quest leads to is locked;
// the legend list knows more quest kinds than the newcomer list.
void greyLockedQuick(const Row& row, const InfoEventQuest& quest, bool legend);

}  // namespace quest_row_parts
