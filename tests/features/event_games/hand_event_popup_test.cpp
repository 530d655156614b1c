#include "features/event_games/hand_event_popup.h"

#include <gtest/gtest.h>

#include "ui/making/hand_event_auto_popup.h"
#include "ui/making/making_fixture.h"
#include "ui/text_button.h"

namespace {

using HandEventPopupTest = making_test::MakingTest;

TEST_F(HandEventPopupTest, TheConfirmedCoinCountBecomesTheAutomaticPlays) {
    addItem(416, 30);
    openScene();
    HandEventPopup* window = HandEventPopup::create();
    GameSceneUI::getInstance()->addPopup(window, true);
    window->onClick_EventHandAuto();
    auto* count = dynamic_cast<HandEventAutoPopup*>(GameSceneUI::getInstance()->popupList.at(0));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getSliderCountMax(), 30);
    count->setSliderCount(12);
    count->onClick_Btn(count->getSelectButton());
    EXPECT_EQ(window->getAutoCount(), 12);
    // Added for one showing, it leaves the HUD as it hides.
    EXPECT_FALSE(GameSceneUI::getInstance()->popupList.contains(count));
}

}  // namespace
