/*
 * Tests the popup that lets a player pick a number with a slider and plus and minus buttons, then
 * confirm it. Taps go through the real touch path, and the results are read from the slider value,
 * the two labels and the recorded callbacks. The maximum label has two forms: what the pick
 * deducts from the maximum, or the total cost once a unit value is set.
 */
#include "ui/popups/count_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/sprite.h"
#include "platform/ui/slider.h"
#include "scene/game_scene_ui.h"
#include "support/language_texts.h"
#include "support/node_texts.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/cell_fixture.h"
#include "ui/text_button.h"

namespace {

// Supplies the images and the one text the popup needs, and records what its callbacks report.
class CountPopupTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        resources.writePng("zub/white_pixel.png", 2, 2);
        resources.writePng("res/ui/common/common_toast_popup_2.png", 60, 60);
        resources.writePng("res/ui/common/common_gauge_bg_sell_1.png", 300, 30);
        resources.writePng("res/ui/common/common_gauge_bg_sell_2.png", 80, 30);
        resources.writePng("res/ui/common/common_gauge_sell.png", 280, 20);
        resources.writePng("res/ui/common/common_gauge_sell_bar.png", 20, 20);
        resources.writePng("res/ui/common/common_btn_minus_1.png", 50, 50);
        resources.writePng("res/ui/common/common_btn_plus_1.png", 50, 50);
        // The current table is copied and extended, so the texts already set by the base fixture
        // survive the replacement.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_909"] = "COMMON_909";
        Language::SetTextTable(0, texts);
    }
    // Opened as an opener does: create, show through the HUD, then the range.
    CountPopup* open(int maximum, int value = 0) {
        CountPopup* popup = CountPopup::create([this](int count) { chosen.push_back(count); });
        GameSceneUI::getInstance()->addPopup(popup, true);
        popup->setSliderValue(value);
        popup->drawSliderCount();
        popup->drawExtraCount();
        // The value goes in before the real maximum, while the popup still has its initial one,
        // which a later test reads as 100. The values passed here stay below that. The maximum
        // label depends on this number, hence the second drawExtraCount.
        popup->setSliderMaximum(maximum);
        popup->drawExtraCount();
        return popup;
    }
    void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        // The point is the middle of the node's content in its own space, so the tap hits it
        // whatever its anchor or parent.
        tap(node->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f)));
    }
    static const platform::Node* part(const CountPopup* popup, const std::string& name) {
        return popup->panelButton->getChildByName(name);
    }
    // Membership in the HUD's popup list is how these tests tell an open popup from a dismissed
    // one.
    static bool listed(const CountPopup* popup) { return GameSceneUI::getInstance()->popupList.contains(popup); }
    static platform::Color3B letter(ZubNode::ZubLabel* label, int index) {
        const platform::Sprite* glyph = label->getLetter(index);
        // Black stands for a missing glyph. It equals neither kWarning nor kDark, so a missing
        // letter fails the colour checks instead of crashing.
        return glyph != nullptr ? glyph->getColor() : platform::Color3B(0, 0, 0);
    }
    // Counts delivered by confirming, in order; it stays empty when a popup is dismissed or
    // refuses.
    std::vector<int> chosen;
    // Counts passed to plusCallback, which may lie above the maximum.
    std::vector<int> asked;
};

const platform::Color3B kWarning(255, 106, 73);
const platform::Color3B kDark(94, 72, 50);

TEST_F(CountPopupTest, TheDeductionDisplayShowsTheMaximumAndThePickInTheWarningColour) {
    CountPopup* popup = open(10);
    EXPECT_EQ(popup->getMaxLabel()->getString(), "10");
    EXPECT_EQ(popup->getMaxLabel()->getColor(), kDark);
    EXPECT_EQ(popup->getCountLabel()->getString(), "x0");

    for (int k = 0; k < 3; ++k) tapNode(part(popup, "plus"));
    ZubNode::ZubLabel* extra = popup->getMaxLabel();
    EXPECT_EQ(popup->getCountLabel()->getString(), "x3");
    ASSERT_EQ(extra->getString(), "10(-3)");
    // In "10(-3)" letters 0 and 1 are the maximum and keep the label's colour; letters 2 to 5 are
    // "(-3)" and carry the warning colour.
    for (int k = 0; k < 2; ++k) EXPECT_EQ(letter(extra, k), extra->getColor()) << k;
    for (int k = 2; k < 6; ++k) EXPECT_EQ(letter(extra, k), kWarning) << k;

    for (int k = 0; k < 3; ++k) tapNode(part(popup, "minus"));
    // Back at a pick of 0 the bracketed part disappears, instead of reading "(-0)".
    EXPECT_EQ(extra->getString(), "10");
    EXPECT_EQ(extra->getColor(), kDark);
}

TEST_F(CountPopupTest, TheCostDisplayMultipliesInSixtyFourBitsWithThousandsCommas) {
    const struct {
        long long price;
        int maximum;
        int pick;
        const char* shown;
    } cases[] = {{1500, 10, 7, "10,500"}, {1500, 10, 0, "0"}, {1000000, 3000, 3000, "3,000,000,000"}, {1, 5, 5, "5"}};
    // 1,000,000 x 3,000 is 3,000,000,000, above the 2,147,483,647 a signed 32-bit int can hold, so
    // the product has to be taken in 64 bits.
    for (const auto& c : cases) {
        CountPopup* popup = open(c.maximum);
        // Setting a unit value switches the label from the deduction form to the cost: 1500 x 7
        // reads "10,500", not "10(-7)".
        popup->setUnitValue(c.price);
        popup->setSliderValue(c.pick);
        EXPECT_EQ(popup->getMaxLabel()->getString(), c.shown) << c.price << " x " << c.pick;
        popup->hidePopup();
    }
}

TEST_F(CountPopupTest, PlusStopsAtTheMaximumAndTellsThePlusCallbackWhatWasAsked) {
    CountPopup* popup = open(10, 10);
    popup->plusCallback = [this](int wanted) { asked.push_back(wanted); };
    tapNode(part(popup, "plus"));
    // The callback gets the count the tap would have reached, 10 + 1 = 11, while the slider itself
    // stays at 10.
    EXPECT_EQ(asked, std::vector<int>{11});
    EXPECT_EQ(popup->getSliderValue(), 10);

    popup->setSliderValue(0);
    asked.clear();
    tapNode(part(popup, "minus"));
    EXPECT_EQ(popup->getSliderValue(), 0);
    // Minus at 0 changes nothing and does not use the plus callback. Stepping never counts as
    // confirming either, so chosen is empty too.
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(chosen.empty());

    // A maximum of 0 holds every step at 0.
    popup->setSliderMaximum(0);
    tapNode(part(popup, "plus"));
    EXPECT_EQ(popup->getSliderValue(), 0);
    // Even with no room at all the wish is reported: 0 + 1 = 1.
    EXPECT_EQ(asked, std::vector<int>{1});
}

TEST_F(CountPopupTest, SliderEventsRedrawBothLabels) {
    CountPopup* popup = open(10);
    platform::Slider* slider = popup->getSlider();
    const platform::Size bar = slider->getContentSize();
    // The right end of the bar stands for the maximum. This path skips the plus and minus buttons,
    // so the labels can only change through the slider's own event.
    tap(slider->convertToWorldSpace(platform::Vec2(bar.width, bar.height / 2.0f)));
    EXPECT_EQ(popup->getSliderValue(), 10);
    EXPECT_EQ(popup->getCountLabel()->getString(), "x10");
    EXPECT_EQ(popup->getMaxLabel()->getString(), "10(-10)");
}

TEST_F(CountPopupTest, ConfirmingZeroNeedsAllowZeroWhichEveryShowClears) {
    CountPopup* popup = CountPopup::create([this](int count) { chosen.push_back(count); });
    // Set too early on purpose: showing the popup clears the flag, so an opener that accepts 0
    // must set it after addPopup.
    popup->setIsAllowZero(true);
    GameSceneUI::getInstance()->addPopup(popup, true);
    EXPECT_FALSE(popup->getIsAllowZero());
    // An opener that sets no value starts from 0 under the first maximum, and minus stays there.
    EXPECT_EQ(popup->getSliderValue(), 0);
    EXPECT_EQ(popup->getCountLabel()->getString(), "x0");
    EXPECT_EQ(popup->getMaxLabel()->getString(), "100");
    tapNode(part(popup, "minus"));
    EXPECT_EQ(popup->getCountLabel()->getString(), "x0");

    tapNode(popup->getConfirmButton());
    // A refused zero leaves the popup open, calls nothing back and puts the common_909 text on
    // screen.
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(listed(popup));
    EXPECT_TRUE(support::showsText(platform::Director::getInstance()->getRunningScene(), "COMMON_909"));

    popup->setIsAllowZero(true);
    tapNode(popup->getConfirmButton());
    EXPECT_EQ(chosen, std::vector<int>{0});
    EXPECT_FALSE(listed(popup));

    // A count other than 0 needs no flag: 42 is confirmed although this popup never allowed zero.
    CountPopup* second = open(50, 42);
    tapNode(second->getConfirmButton());
    EXPECT_EQ(chosen, (std::vector<int>{0, 42}));
    EXPECT_FALSE(listed(second));
}

TEST_F(CountPopupTest, ATapOutsideThePanelDismissesWithoutAnAnswerAndATapOnItDoesNot) {
    CountPopup* popup = open(10, 4);
    // The panel takes taps on itself, so a miss between its controls does not close the popup.
    tapNode(popup->panelButton);
    EXPECT_TRUE(listed(popup));
    tap(platform::Vec2(5.0f, 5.0f));
    EXPECT_FALSE(listed(popup));
    // The pick of 4 is discarded: dismissing is not the same as confirming, not even with a count
    // of 0.
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
