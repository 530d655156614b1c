#include "features/event_games/indiana_bormic_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/loader_kit.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "ui/popup_fixture.h"

namespace {

class IndianaBormicPopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        loader_kit::reset();
        runGameScene();
        hud = GameSceneUI::getInstance();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        UserInfo::getInstance().setIndianaGoblinCount(0);
        loader_kit::reset();
        PopupTest::TearDown();
    }

    GameSceneUI* hud = nullptr;
};

TEST_F(IndianaBormicPopupTest, BoardRepliesReachOnlyABoardTheHudHolds) {
    const MessageScreens& screens = PacketManager::screens();
    UserInfo::getInstance().setIndianaGoblinCount(4);
    // Without a board the entries do nothing.
    MessageScreens::call(screens.indianaDrawGoblin, 5);
    MessageScreens::call(screens.indianaUpdateGoblinCount);

    IndianaBormicPopup* board = IndianaBormicPopup::create();
    hud->addPopup(board, true);
    ASSERT_EQ(IndianaBormicPopup::getOpen(), board);
    EXPECT_EQ(board->getShownGoblinCount(), -1);
    for (int buff : {5, 0, -2, 7}) MessageScreens::call(screens.indianaDrawGoblin, buff);
    MessageScreens::call(screens.indianaUpdateGoblinCount);
    EXPECT_EQ(board->getGoblinLines(), (std::vector<int>{5, 7}));
    EXPECT_EQ(board->getShownGoblinCount(), 4);
}

}  // namespace
