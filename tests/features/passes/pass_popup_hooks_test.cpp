// The pass replies reach the HUD through MessageScreens: the event buttons rebuilt and a new
// season pass popup opened for the kind asked.
#include <gtest/gtest.h>

#include "data/loader_kit.h"
#include "features/passes/pass_popup.h"
#include "net/messages/packet_manager.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "support/main_scene_hooks_fixture.h"
#include "ui/popup_manager.h"

namespace {

using PassPopupHooksTest = support::MainSceneHooksTest;

TEST_F(PassPopupHooksTest, TheHooksDoNothingWithoutTheHudAndShowAPassPopupOfTheKindWithIt) {
    const MessageScreens& screens = PacketManager::screens();
    ASSERT_TRUE(screens.checkEventButton);
    ASSERT_TRUE(screens.openPassPopup);
    ASSERT_EQ(GameSceneUI::getInstance(), nullptr);
    screens.checkEventButton();
    screens.openPassPopup(1);

    runMainScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    const int checksBefore = hud->getEventButtonChecks();
    screens.checkEventButton();
    EXPECT_EQ(hud->getEventButtonChecks(), checksBefore + 1);

    screens.openPassPopup(4);
    auto* popup = dynamic_cast<PassPopup*>(hud->getPopup(PassPopup::kName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPassKind(), 4);
    // It shows once the pass read it sent has come back.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getParent(), hud);
}

}  // namespace
