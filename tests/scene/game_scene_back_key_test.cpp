/*
 * Checks what the back key closes, and what keeps it from closing anything, on the field of a
 * running main scene. The fixture strips the scene to a bare field and opens one popup, A, whose
 * state shows how far a key press got. Tests open something above A, press the key and check both
 * that thing and A. The exit confirmation is checked as well, because it opens when the key finds
 * nothing else to close.
 */
#include <gtest/gtest.h>

#include <functional>

#include "scene/main_scene_fixture.h"
#include "platform/input/event_dispatcher.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"

namespace {

using scene_test::MainSceneTest;
using scene_test::SlotPopup;

class BackKeyTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        // The list belongs to the shared user info, so it is kept here and put back in TearDown.
        finished = user.completedTutorials;
        // No office tutorial over the field.
        user.completedTutorials = {1};
        runGameScene();
        ASSERT_NE(hud(), nullptr);
        // No server answers the first data here: its held loading popup goes, leaving the bare field.
        manager()->hideLoadingPopup(true);
        popupA = SlotPopup::make("A");
        hud()->addPopup(popupA, true);
        // Closing the popup takes it off the HUD; this reference keeps the pointer valid for
        // popupAOpen afterwards, until TearDown releases it.
        popupA->retain();
    }
    void TearDown() override {
        popupA->release();
        UserInfo::getInstance().completedTutorials = finished;
        MainSceneTest::TearDown();
    }

    static void pressBack() {
        // Sends a full press and release through the dispatcher, the way a real key reaches the
        // scene.
        auto* input = platform::Director::getInstance()->getEventDispatcher();
        input->injectKeyPressed(platform::EventKeyboard::KeyCode::Back);
        input->injectKeyReleased(platform::EventKeyboard::KeyCode::Back);
    }

    // Needs both conditions, so a popup that is hidden but still listed, or listed no more, counts
    // as closed.
    bool popupAOpen() const { return popupA->isVisible() && hud()->popupList.contains(popupA); }

    SlotPopup* popupA = nullptr;
    std::vector<int> finished;
    // Set only while the ancient boss row has its own factory in place.
    ContentDeckManager::DeckFactory factoryBefore = nullptr;
};

// Each row opens one holder, presses the key and closes the holder again, so that the next row
// tests its own holder alone. The last press, with no holder left, does close A, which shows that
// the holders were what kept it open.
TEST_F(BackKeyTest, OverlaysThatHoldTheKeyKeepTheTopPopupOpen) {
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    } holders[] = {
        {"tutorial overlay", [this] { hud()->getTutorialLayer()->setVisible(true); },
         [this] { hud()->getTutorialLayer()->setVisible(false); }},
        {"pub dungeon buff choice", [this] { hud()->addPopup(SlotPopup::make("PubDungeonBuffSelectPopup"), false); },
         [this] { hud()->getPopup("PubDungeonBuffSelectPopup")->removePopup(); }},
        {"ancient boss hero change",
         [this] {
             // SetDeckFactory returns the factory it replaces. The swap must come before
             // getAncientBossChange, so that the deck is made as a plain test popup.
             factoryBefore = ContentDeckManager::SetDeckFactory(
                 ContentDeckManager::DECK_ANCIENT_BOSS_CHANGE, []() -> PopupBase* { return SlotPopup::make("change"); });
             PopupBase* change = hud()->getContentDeckManager()->getAncientBossChange();
             // An ASSERT leaves only this lambda, not the test, so the loop goes on after a
             // failure here.
             ASSERT_NE(change, nullptr);
             change->setVisible(true);
         },
         [this] {
             hud()->getContentDeckManager()->getAncientBossChange()->setVisible(false);
             ContentDeckManager::SetDeckFactory(ContentDeckManager::DECK_ANCIENT_BOSS_CHANGE, factoryBefore);
         }},
        {"upgrade effect still playing", [this] { hud()->getUpgradeEffect()->setVisible(true); },
         [this] { hud()->getUpgradeEffect()->setVisible(false); }},
        {"summon effect still playing", [this] { hud()->getSummonUnitEffect()->setVisible(true); },
         [this] { hud()->getSummonUnitEffect()->setVisible(false); }},
    };
    for (const auto& holder : holders) {
        SCOPED_TRACE(holder.name);
        holder.open();
        pressBack();
        EXPECT_TRUE(popupAOpen());
        // The press must be swallowed altogether: it may not fall through to the exit confirmation
        // either.
        EXPECT_FALSE(manager()->isClosePopup());
        holder.close();
    }
    pressBack();
    EXPECT_FALSE(popupAOpen());
}

// The order is upgrade result, web notice, alert, topmost popup, exit confirmation. Each press may
// close one thing only, so A is checked to be still open until its own turn comes.
TEST_F(BackKeyTest, TheKeyClosesTheFirstOpenThingInPriorityOrder) {
    UpgradeEffect* upgrade = hud()->getUpgradeEffect();
    upgrade->setVisible(true);
    // The visible result makes the difference: in the test above, the effect without it holds the
    // key.
    upgrade->getResultNode()->setVisible(true);
    pressBack();
    EXPECT_FALSE(upgrade->isVisible()) << "a shown result closes the effect";
    EXPECT_TRUE(popupAOpen());

    PopupBase* notice = hud()->getWebViewNoticePopup();
    ASSERT_NE(notice, nullptr);
    notice->showPopup();
    pressBack();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(popupAOpen());

    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "title", "body", {}, {});
    ASSERT_TRUE(manager()->isAlertPopup());
    pressBack();
    EXPECT_FALSE(manager()->isAlertPopup());
    EXPECT_TRUE(popupAOpen());

    pressBack();
    EXPECT_FALSE(popupAOpen()) << "the topmost popup closes";
    EXPECT_FALSE(manager()->isClosePopup());

    pressBack();
    EXPECT_TRUE(manager()->isClosePopup()) << "on a bare field the exit confirmation opens";
    // The confirmation is itself closed by the key, so a second press returns to the bare field.
    pressBack();
    EXPECT_FALSE(manager()->isClosePopup());
}

// Loading changes the order: the confirmation opens although A is still there to be closed, and A
// stays open through both presses.
TEST_F(BackKeyTest, WhileLoadingTheExitConfirmationOpensAndASecondPressClosesIt) {
    manager()->showLoadingPopup(false, 0.0f);
    ASSERT_TRUE(manager()->isLoadingPopup());
    pressBack();
    EXPECT_TRUE(manager()->isClosePopup());
    EXPECT_TRUE(popupAOpen());
    pressBack();
    EXPECT_FALSE(manager()->isClosePopup());
    EXPECT_TRUE(popupAOpen());
    manager()->hideLoadingPopup(true);
}

TEST_F(BackKeyTest, OtherKeysDoNothing) {
    auto* input = platform::Director::getInstance()->getEventDispatcher();
    // Only the release is sent here, with a key code other than Back, and neither A nor the exit
    // confirmation may react.
    input->injectKeyReleased(static_cast<platform::EventKeyboard::KeyCode>(7));
    EXPECT_TRUE(popupAOpen());
    EXPECT_FALSE(manager()->isClosePopup());
}

}  // namespace
