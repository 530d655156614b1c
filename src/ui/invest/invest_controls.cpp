/*
 * Puts the slider row and the invest button into their standard states. clearSlider and openSlider
 * set the slider's range for no pick and for a pick, and stepByButton passes a tap on to the step
 * functions of the board. makeInvestButton and restoreInvestButton share one size, text and place,
 * so a restored button matches a new one.
 */
#include "ui/invest/invest_controls.h"

#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/invest/invest_board.h"
#include "ui/text_button.h"

namespace invest_board {

namespace {

constexpr const char* kInvestText = "common_1603";
const platform::Size kInvestButtonSize(140.0f, 76.0f);

// On a panel of 668 by 114 this is (567.8, 57), so a button 140 wide ends at 637.8, inside the
// panel.
platform::Vec2 investButtonPlace(platform::Node* panel) {
    const platform::Size size = panel->getContentSize();
    return platform::Vec2(0.85f * size.width, 0.5f * size.height);
}

void showBall(platform::Slider* slider, bool shown) {
    if (slider->getSlidBallRenderer() != nullptr) slider->getSlidBallRenderer()->setVisible(shown);
}

}  // namespace

TextButton* makeInvestButton(platform::Node* panel, const std::string& name, const ZubNode::ZubButtonItem::Listener& tapped) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, kInvestButtonSize, tapped);
    button->setName(name);
    button->setText(Language::Lang(kInvestText), 30.0f);
    button->setPosition(investButtonPlace(panel));
    panel->addChild(button);
    return button;
}

void restoreInvestButton(TextButton* button, platform::Node* panel) {
    button->setTextureSize(kInvestButtonSize);
    // Size and text changes do not carry the label along here, so it is put back at (70, 41.8), a
    // little above the button's middle.
    if (button->label != nullptr) {
        button->label->setString(Language::Lang(kInvestText));
        button->label->setPosition(0.5f * kInvestButtonSize.width, 0.55f * kInvestButtonSize.height);
    }
    button->setPosition(investButtonPlace(panel));
}

// The row must have its slider. The gauge and buttons are shown again because a screen may have
// hidden them, and so is the ball, which openSlider hides when there is no room.
void clearSlider(const SliderRow& row) {
    row.slider->setMaxPercent(0);
    row.slider->setMaximumAllowedPercent(0);
    row.slider->setPercent(0);
    row.background->setVisible(true);
    row.minButton->setVisible(true);
    row.plusButton->setVisible(true);
    showBall(row.slider, true);
}

void openSlider(platform::Slider* slider, int most) {
    // The range is set before the value, and both limits get the same number, so the whole range
    // can be reached.
    slider->setMaxPercent(most);
    slider->setMaximumAllowedPercent(most);
    slider->setPercent(0);
    showBall(slider, most > 0);
}

// True means the name matched, not that the value moved: PLUS at the maximum still returns true.
bool stepByButton(platform::Slider* slider, const std::string& buttonName, int step) {
    if (buttonName == "PLUS") {
        stepUp(slider, step);
        return true;
    }
    if (buttonName == "MIN") {
        stepDown(slider, step);
        return true;
    }
    return false;
}

}  // namespace invest_board
