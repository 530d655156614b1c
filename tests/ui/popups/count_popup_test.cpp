#include "ui/popups/count_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "scene/game_scene_ui.h"
#include "toolkit/zub_label.h"
#include "ui/cells/cell_fixture.h"

namespace {

class CountPopupTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        Language::TextTable texts = Language::GetLanguageMap();
        texts["common_909"] = "COMMON_909";
        Language::SetTextTable(0, texts);
    }
    // Whether a visible label of the running scene reads the text.
    static bool shows(const platform::Node* node, const std::string& text) {
        if (!node->isVisible()) return false;
        if (const auto* label = dynamic_cast<const ZubNode::ZubLabel*>(node); label && label->getString() == text)
            return true;
        for (const platform::Node* child : node->getChildren()) {
            if (shows(child, text)) return true;
        }
        return false;
    }
    CountPopup* open() {
        CountPopup* popup = CountPopup::create([this](int count) { chosen.push_back(count); });
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    std::vector<int> chosen;
};

TEST_F(CountPopupTest, TheSliderStaysBetweenTheLowestAllowedCountAndItsMaximum) {
    const struct {
        bool allowZero;
        int maximum;
        int asked;
        int value;
    } cases[] = {{false, 100, 0, 1}, {true, 100, 0, 0},  {false, 100, 250, 100},
                 {true, 30, 12, 12}, {false, 0, 5, 0},   {true, 0, 5, 0}};
    for (const auto& c : cases) {
        CountPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getSliderMaximum(), CountPopup::kStartMaximum);
        popup->setIsAllowZero(c.allowZero);
        popup->setSliderMaximum(c.maximum);
        popup->setSliderValue(c.asked);
        EXPECT_EQ(popup->getSliderValue(), c.value) << c.allowZero << " " << c.maximum << " " << c.asked;
        EXPECT_EQ(popup->getCountLabel()->getString(), "x" + std::to_string(c.value));
        EXPECT_EQ(popup->getMaxLabel()->getString(), std::to_string(c.maximum));
        popup->hidePopup();
    }
}

TEST_F(CountPopupTest, ConfirmHandsTheCountOverAndHidesButAnUnallowedZeroOnlyToasts) {
    CountPopup* popup = open();
    popup->setSliderMaximum(0);
    popup->onClick_Confirm();
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(shows(platform::Director::getInstance()->getRunningScene(), "COMMON_909"));

    popup->setIsAllowZero(true);
    popup->onClick_Confirm();
    EXPECT_EQ(chosen, std::vector<int>{0});
    EXPECT_FALSE(GameSceneUI::getInstance()->popupList.contains(popup));

    CountPopup* second = open();
    second->setSliderValue(42);
    second->onClick_Confirm();
    EXPECT_EQ(chosen, (std::vector<int>{0, 42}));
}

TEST_F(CountPopupTest, TheMaximumLabelTakesTheDeductionOff) {
    CountPopup* popup = open();
    popup->setSliderMaximum(30);
    popup->setDeduction(12);
    popup->drawExtraCount();
    EXPECT_EQ(popup->getMaxLabel()->getString(), "18");
    popup->setDeduction(40);
    popup->drawExtraCount();
    EXPECT_EQ(popup->getMaxLabel()->getString(), "0");
}

}  // namespace
