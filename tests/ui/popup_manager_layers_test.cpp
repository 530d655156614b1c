/*
 * Runs the main game scene with a game popup inside its HUD and checks how the manager's own
 * layers stack over it. The first test sorts the scene's direct children by type and z-order; the
 * second taps one point four times and follows which layer takes each touch. A counter in the game
 * popup and one in the alert's callback show how far down a touch got.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "popup_fixture.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "support/frame_stepper.h"
#include "toast_fixture.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button_item.h"
#include "ui/popup_manager.h"

namespace {

using platform::Vec2;

// A game popup that counts the touches it claims.
class CountingPopup : public PopupBase {
public:
    static CountingPopup* create() {
        auto* popup = new CountingPopup;
        popup->init();
        popup->autorelease();
        return popup;
    }
    void initUI() override {}
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override {
        // The base class decides whether the touch is claimed, so a count of zero means something
        // above took it or the popup refused it.
        const bool claimed = PopupBase::onTouchBegan(touch, event);
        if (claimed) ++touches;
        return claimed;
    }
    int touches = 0;
};

using SystemLayersTest = toolkit_test::ToastTest;

TEST_F(SystemLayersTest, SystemLayersSitAt999999AndTheToastsAbove) {
    GameScene* game = runGameScene();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(manager()->getCurrentScene(), game);
    CountingPopup* popup = CountingPopup::create();
    GameSceneUI::getInstance()->addChild(popup);
    popup->showPopup();

    // The text edit layer is built on its first show.
    manager()->showEditPopup(PopupManager::TYPE_ONE_BUTTON, "title", "message", "", 8, {}, {}, false);

    int editLayers = 0;
    int systemLayers = 0;
    int toastLayers = 0;
    int highest = 0;
    for (platform::Node* child : game->getChildren()) {
        // The edit layer lies one below the other colour layers, so it is picked out first; in the
        // next branch it would fail the z-order check.
        if (dynamic_cast<PLayerColor*>(child) && child->getLocalZOrder() == 999998) {
            ++editLayers;
        } else if (dynamic_cast<PLayerColor*>(child)) {
            EXPECT_EQ(child->getLocalZOrder(), PopupManager::kPopupZOrder);
            ++systemLayers;
        } else if (child->getLocalZOrder() == PopupManager::kToastZOrder) {
            EXPECT_FALSE(child->isVisible());
            ++toastLayers;
        } else {
            highest = std::max(highest, child->getLocalZOrder());
        }
    }
    EXPECT_EQ(editLayers, 1);
    EXPECT_GE(systemLayers, 4);
    // The toast layer and the notice and chat banners.
    EXPECT_EQ(toastLayers, 3);
    EXPECT_EQ(PopupManager::kPopupZOrder, 999999);
    EXPECT_EQ(PopupManager::kToastZOrder, 1000000);
    // The HUD holding the game popups, and everything else of the main scene, is below them.
    EXPECT_LT(highest, PopupManager::kPopupZOrder);
    EXPECT_EQ(popup->getParent(), GameSceneUI::getInstance());
    EXPECT_LT(popup->getLocalZOrder(), PopupManager::kPopupZOrder);
}

TEST_F(SystemLayersTest, ATouchReachesTheToastThenTheAlertThenTheGamePopup) {
    runGameScene();
    CountingPopup* popup = CountingPopup::create();
    GameSceneUI::getInstance()->addChild(popup);
    popup->showPopup();
    int yes = 0;
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "title", "body", [&] { ++yes; }, {});
    manager()->showTouchToastRewardPopup("Rewards", {1}, {2}, {3}, false, true, true, {});
    const Vec2 yesButton = manager()->getAlertButtonYes()->convertToWorldSpaceAR(Vec2::ZERO);

    // The toast swallows this tap because its opening delay still runs. After 1.55 s the second
    // tap closes the toast but goes no deeper, so the alert's button answers the third. The fourth
    // finds both gone and reaches the game popup.
    tap(yesButton);
    EXPECT_EQ(yes, 0);
    support::stepFor(1.55f);
    tap(yesButton);
    EXPECT_FALSE(manager()->isToastPopup());
    EXPECT_EQ(yes, 0);

    tap(yesButton);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(popup->touches, 0);
    tap(yesButton);
    EXPECT_EQ(popup->touches, 1);
}

}  // namespace
