/*
 * Checks that on a HUD put into a plain scene, with no game field behind it, both ending and
 * starting the main quest's auto play leave the user's flag off.
 */
#include "scene/game_scene_ui.h"

#include <gtest/gtest.h>

#include "state/user_info.h"
#include "support/platform_test.h"

namespace {

using GameSceneUITest = support::PlatformTest;

TEST_F(GameSceneUITest, MainQuestAutoPlayCannotStartWithoutAField) {
    GameSceneUI* hud = GameSceneUI::create();
    scene()->addChild(hud);
    UserInfo& user = UserInfo::getInstance();
    user.setMainQuestAutoEnabled(true);
    hud->endedMainQuestAuto();
    EXPECT_FALSE(user.getMainQuestAutoEnabled());

    user.setMainQuestAutoEnabled(true);
    hud->startMainQuestAuto();
    EXPECT_FALSE(user.getMainQuestAutoEnabled());
}

}  // namespace
