#pragma once
#include <string>

#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"
#include "ui/invest/invest_board.h"

class TextButton;

// The investment screens' slider and invest button in the states every screen puts them in: the
// slider cleared before a pick and opened to the day's room after one, the button at its usual
// size and place, and PLUS and MIN stepping the slider.
namespace invest_board {

// The green "common_1603" button named `name` at (0.85, 0.5) of `panel`, taps to `tapped`.
TextButton* makeInvestButton(platform::Node* panel, const std::string& name, const ZubNode::ZubButtonItem::Listener& tapped);
// Back to its size, text and place on `panel` after a screen stretched or relabelled it.
void restoreInvestButton(TextButton* button, platform::Node* panel);

// Nothing picked: no room on the slider, its gauge, MIN and PLUS shown again.
void clearSlider(const SliderRow& row);
// A pick: the slider at 0 with room up to `most`; its ball shows only when there is room.
void openSlider(platform::Slider* slider, int most);

// A tap on the button named "PLUS" or "MIN" steps the slider by `step`; says whether it was one.
bool stepByButton(platform::Slider* slider, const std::string& buttonName, int step);

}  // namespace invest_board
