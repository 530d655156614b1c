/*
 * Checks the life of a GameScene: what it holds after starting, that its singletons go with it,
 * how the cloud layer comes and goes, how an alert works without resources, and how sign-out and
 * account deletion lead back to the intro. The shared run() starts the scene as a new account and
 * puts the office tutorial aside. A scene change asked of the director takes effect only on a
 * later step, so the tests step before they look.
 */
#include "scene/game_scene.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/intro_scene.h"
#include "app/zub_pelkin.h"
#include "battle/battle.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/contents_timer.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "support/office_tutorial_start.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "support/temp_dir.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

// Runs without packaged resources. Teardown removes the tutorial's start data and the popup
// manager before the platform itself is taken down.
class GameSceneTest : public support::PlatformTest {
protected:
    void TearDown() override {
        support::removeOfficeTutorialStart();
        PopupManager::getInstance()->deletePopupManager();
        PlatformTest::TearDown();
    }

    // A new account's scene, whose first data wait for the office tutorial's end.
    static GameScene* run() {
        // The start data has to be there before the scene is created. The place is also taken
        // before that, because putOfficeTutorialAside needs it once the scene runs.
        support::addOfficeTutorialStart();
        const support::HeldPlace place = support::holdPlace();
        auto* director = platform::Director::getInstance();
        director->replaceScene(GameScene::createScene());
        // A step of zero time carries out the scene change without moving any animation on.
        director->step(0.0f);
        support::putOfficeTutorialAside(place);
        return GameScene::getInstance();
    }

    // Nothing packaged: every image and the font are missing.
    testing_support::ResourceDir resources;
};

TEST_F(GameSceneTest, HoldsTheHudAndTheSystemPopups) {
    GameScene* game = run();
    ASSERT_NE(game, nullptr);
    platform::Scene* running = platform::Director::getInstance()->getRunningScene();
    // GameScene is not the running scene itself but the single child of it, so code that walks up
    // from the game ends at a plain platform scene.
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_EQ(running->getChildren().at(0), game);
    EXPECT_EQ(game->getOpacity(), 255);

    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getParent(), game);
    EXPECT_EQ(hud->getLocalZOrder(), 3000);
    ASSERT_NE(Battle::getInstance(), nullptr);
    EXPECT_EQ(Battle::getInstance()->getParent(), game);

    EXPECT_EQ(PopupManager::getInstance()->getCurrentScene(), game);
    // Type and order are checked together, so a colour layer at another order or another node at
    // 999999 is not counted.
    int systemLayers = 0;
    for (platform::Node* child : game->getChildren()) {
        if (dynamic_cast<PLayerColor*>(child) && child->getLocalZOrder() == 999999) ++systemLayers;
    }
    EXPECT_EQ(systemLayers, 6);
}

TEST_F(GameSceneTest, InstancesGoWithTheScene) {
    run();
    auto* director = platform::Director::getInstance();
    director->replaceScene(platform::Scene::create());
    director->step(0.0f);
    // The first step changes the scene; after the second at the latest, all three instance
    // pointers must be null and not dangling.
    director->step(0.0f);
    EXPECT_EQ(GameScene::getInstance(), nullptr);
    EXPECT_EQ(GameSceneUI::getInstance(), nullptr);
    EXPECT_EQ(Battle::getInstance(), nullptr);
}

TEST_F(GameSceneTest, ContentTestsReadThePlayersPosition) {
    GameScene* game = run();
    UserInfo& user = UserInfo::getInstance();
    const int x = user.fieldX;
    const int y = user.fieldY;
    struct Case {
        int x, y;
        bool zuvuvor, monPark;
    };
    // Both coordinates have to match: (1120, 1111) mixes two valid codes and is neither content.
    // The position is read on each call, so no refresh is needed between the cases.
    for (const Case& c : {Case{1120, 1120, true, false}, Case{1111, 1111, false, true},
                          Case{1120, 1111, false, false}, Case{30, 20, false, false}}) {
        SCOPED_TRACE(c.x * 10000 + c.y);
        user.fieldX = c.x;
        user.fieldY = c.y;
        EXPECT_EQ(game->isDungeonZuvuvor(), c.zuvuvor);
        EXPECT_EQ(game->isDungeonMonPark(), c.monPark);
    }
    // UserInfo outlives the scene, so the position is put back for later tests.
    user.fieldX = x;
    user.fieldY = y;
}

TEST_F(GameSceneTest, CloudCoversTheFieldUntilItHasLifted) {
    GameScene* game = run();
    game->readyCloudAnimation();
    platform::Layer* cloud = game->getCloudLayer();
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->isVisible());
    EXPECT_EQ(cloud->getParent(), game);
    EXPECT_EQ(cloud->getLocalZOrder(), 3002);
    // Asking again while a cloud is there keeps the same layer and doesn't stack a second one.
    // Order 3002 puts it above the HUD's 3000.
    game->readyCloudAnimation();
    EXPECT_EQ(game->getCloudLayer(), cloud);

    game->startCloudAnimation();
    // The two steps bracket the animation: the cloud is still there after 1.25 seconds and gone
    // after 1.35.
    support::stepFor(1.25f);
    EXPECT_EQ(game->getCloudLayer(), cloud);
    support::stepFor(0.1f);
    EXPECT_EQ(game->getCloudLayer(), nullptr);
    // The getter could be null while the layer still covers the field, so the children are
    // searched as well.
    for (platform::Node* child : game->getChildren()) EXPECT_NE(child->getLocalZOrder(), 3002);
}

// Starts the scene like run() but leaves the tutorial in place, because ending it is what this
// test is about.
TEST_F(GameSceneTest, TheCloudOfTheFirstDataBringsBackTheTopAndBottomButtons) {
    // A new account: the office tutorial plays and the first data wait for its end.
    support::addOfficeTutorialStart();
    const support::HeldPlace place = support::holdPlace();
    auto* director = platform::Director::getInstance();
    director->replaceScene(GameScene::createScene());
    director->step(0.0f);
    GameScene* game = GameScene::getInstance();
    ASSERT_NE(game, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    TutorialLayer* tutorial = hud->getTutorialLayer();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->isVisible() && tutorial->TutorialIndex == 1);
    // No cloud yet, so the one found after the skip must come from the tutorial's end.
    ASSERT_EQ(game->getCloudLayer(), nullptr);
    // Whatever field the buttons were put away on, the cloud brings both rows back.
    hud->showTopButtons(false);
    hud->showBottomButtons(false);
    // Makes sure the buttons really are hidden; otherwise the checks below would pass without the
    // cloud doing anything.
    ASSERT_FALSE(hud->getBottomButton(GameSceneUI::BTN_AUTO)->isVisible());

    // The cloud is expected right after this call, with no director step in between.
    tutorial->onClick_Skip(nullptr);
    ASSERT_NE(game->getCloudLayer(), nullptr) << "the tutorial's end starts the first data under the cloud";
    EXPECT_TRUE(hud->getTopButtonsShown());
    EXPECT_TRUE(hud->getBottomButtonsShown());
    EXPECT_TRUE(hud->getBottomButton(GameSceneUI::BTN_AUTO)->isVisible());
    EXPECT_TRUE(hud->getBottomButton(GameSceneUI::BTN_MAP)->isVisible());
    support::putPlaceBack(place);
}

TEST_F(GameSceneTest, WithoutImagesOrFontAnAlertStillOpensAndCloses) {
    run();
    PopupManager* manager = PopupManager::getInstance();
    int yes = 0;
    manager->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "title", "body", [&] { ++yes; }, {});
    ZubNode::ZubButtonItem* button = manager->getAlertButtonYes();
    ASSERT_NE(button, nullptr);
    // Without a font there is no title label, so code using it has to allow for null. The button
    // still exists and works.
    EXPECT_EQ(manager->getAlertTitleLable(), nullptr);
    // The empty background takes the size it is given.
    EXPECT_EQ(button->getContentSize(), platform::Size(230, 108));
    // The zero point relative to the anchor, turned into world coordinates, gives a spot on the
    // button wherever the popup was laid out.
    tap(button->convertToWorldSpaceAR(platform::Vec2::ZERO));
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(manager->isAlertPopup());
}

class GameSceneSignOutTest : public GameSceneTest {
protected:
    // The test changes the leader slot and the restart flag in the UserInfo singleton, so both are
    // set to fixed values for whatever runs next.
    void TearDown() override {
        UserInfo::getInstance().setLocalLeaderEquip(0);
        UserInfo::getInstance().setRestart(true);
        GameSceneTest::TearDown();
    }

    testing_support::WritableDir dir;
};

// Both cases start from server 2 with the code flag off. Sign-out must leave server 3 and the flag
// off; deletion keeps server 2 and turns the flag on.
TEST_F(GameSceneSignOutTest, SignOutAndDeletionForgetTheLoginAndStartANewIntro) {
    const struct {
        const char* name;
        std::function<void()> answer;
        int server;
        bool serverCode;
    } cases[] = {
        {"sign-out", [] { ZubPelkin::SignOutCallback(0, nullptr); }, 3, false},
        {"deletion", [] { ZubPelkin::DeleteOutCallback(5, nullptr); }, 2, true},
    };
    auto* director = platform::Director::getInstance();
    for (const auto& c : cases) {
        // Each case needs a scene of its own, since the one before ended in the intro.
        ASSERT_NE(run(), nullptr);
        // With true as the last argument the value is stored; with false it is read, and the
        // second argument is the fallback.
        ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", 1, true);
        ZubUtils::UserDefaultInt("SERVER", 2, true);
        ZubUtils::UserDefaultBool("SERVER_CODE", false, true);
        UserInfo::setSelectedServer(true);
        UserInfo& user = UserInfo::getInstance();
        user.setRestart(true);
        user.setLocalLeaderEquip(4);
        user.setPubDungeonFloorNum(3);
        // Sets cool time 40 and total time 50. Timer 8 is the control that must come through
        // unchanged, while 9, 16 and 25 are started over.
        for (int timer : {8, 9, 16, 25}) user.setTimer(timer, 40, 50, 2);

        c.answer();
        director->step(0.0f);
        director->step(0.0f);
        // The fallback 0 differs from the expected -1, so a key that was merely removed would fail
        // here.
        EXPECT_EQ(ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", 0, false), -1) << c.name;
        EXPECT_EQ(ZubUtils::UserDefaultInt("SERVER", 0, false), c.server) << c.name;
        EXPECT_EQ(ZubUtils::UserDefaultBool("SERVER_CODE", false, false), c.serverCode) << c.name;
        EXPECT_EQ(ZubUtils::UserDefaultInt("localLeaderEquipSlotIdx", 0, false), 4) << "local data not saved";
        EXPECT_FALSE(UserInfo::isSelectedServer()) << c.name;
        EXPECT_FALSE(user.getRestart()) << c.name;
        // Read with fallback true, so false proves that the value was really stored.
        EXPECT_FALSE(ZubUtils::UserDefaultBool("selecting_server", true, false)) << c.name;
        EXPECT_EQ(user.getPubDungeonFloorNum(), 0u) << c.name;
        // The content timers a new login starts over; the others keep theirs.
        for (int timer : {9, 16, 25}) {
            // Only the cool time is replaced, from 40 to 99999; the total time of 50 must survive.
            EXPECT_EQ(user.getTimer(timer)->getCoolTime(), 99999) << c.name << " timer " << timer;
            EXPECT_EQ(user.getTimer(timer)->getTotalTime(), 50) << "the rest stays: " << timer;
        }
        EXPECT_EQ(user.getTimer(8)->getCoolTime(), 40) << c.name;
        // The timers live in UserInfo too, so they are zeroed before the next case or test.
        for (int timer : {8, 9, 16, 25}) user.setTimer(timer, 0, 0, 0);

        EXPECT_EQ(GameScene::getInstance(), nullptr) << c.name;
        IntroScene* intro = IntroScene::getInstance();
        ASSERT_NE(intro, nullptr) << c.name;
        EXPECT_EQ(intro->getParent(), director->getRunningScene());
    }
}

}  // namespace
