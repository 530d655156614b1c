#pragma once
#include <functional>
#include <string>

#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"
#include "ui/text_button.h"

class InfoEquipDataChip;

// What the data chip screens share: a chip's option text and frame, and their named buttons.
namespace data_chip_parts {

// Reward kind 20: a data chip, as the icon paths name it.
constexpr int kChipReward = 20;

// The passive text of the chip's option; empty without a chip.
std::string optionText(const InfoEquipDataChip* chip);
// The frame of a chip of that grade.
std::string frame(int grade);
// A text button named for the shared handler, with that text key's text, at that place in the
// parent; null when it cannot be made.
TextButton* namedButton(platform::Node* parent, TextButton::TYPE type, const platform::Size& size,
                        const char* name, const char* textKey, const platform::Vec2& at,
                        const ZubNode::ZubButtonItem::Listener& tap);

}  // namespace data_chip_parts
