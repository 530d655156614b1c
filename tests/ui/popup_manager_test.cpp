/*
 * Exercises the manager's system popups: building them into a scene, moving to another scene,
 * working with none built, and blocking touches meant for game popups. The manager is shared
 * through the fixture, and initPopupManager has to run before any show call has an effect. The
 * state queries and the layers found in the scene are read side by side, so both views of what is
 * showing are checked.
 */
#include "ui/popup_manager.h"

#include <gtest/gtest.h>

#include "popup_fixture.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button_item.h"

namespace {

using platform::Vec2;

using PopupManagerTest = toolkit_test::PopupTest;

TEST_F(PopupManagerTest, BuildsHiddenLayersOverEverythingInTheScene) {
    manager()->initPopupManager(scene());
    EXPECT_EQ(manager()->getCurrentScene(), scene());
    const auto layers = systemLayers(scene());
    ASSERT_EQ(layers.size(), 6u);
    for (PLayerColor* layer : layers) {
        EXPECT_EQ(layer->getLocalZOrder(), 999999);
        EXPECT_FALSE(layer->isVisible());
        EXPECT_EQ(layer->getContentSize(), scene()->getContentSize());
    }
    // Built alert first and exit last: a later popup of equal z-order draws above the alert.
    EXPECT_EQ(layers[ALERT]->getOpacity(), 100);
    EXPECT_EQ(layers[EXIT]->getOpacity(), 180);
    EXPECT_FALSE(manager()->isAlertPopup());
    EXPECT_FALSE(manager()->isLoadingPopup());
    EXPECT_FALSE(manager()->isErrorPopup());
    EXPECT_FALSE(manager()->isClosePopup());
}

TEST_F(PopupManagerTest, ANewSceneTakesThePopupsAndTheOldOnesAreLeftAlone) {
    manager()->initPopupManager(scene());
    auto* other = platform::Scene::create();
    // This reference keeps the scene alive for the whole test, since it is never run by a director
    // here; the release at the end balances it.
    other->retain();
    manager()->initPopupManager(other);
    EXPECT_EQ(manager()->getCurrentScene(), other);

    manager()->showLoadingPopup(false, 0.0f);
    manager()->showClosePopup();
    for (PLayerColor* layer : systemLayers(scene())) EXPECT_FALSE(layer->isVisible());
    int shown = 0;
    for (PLayerColor* layer : systemLayers(other)) shown += layer->isVisible() ? 1 : 0;
    // One layer for the loading popup and one for the close popup; the other four stay hidden.
    EXPECT_EQ(shown, 2);
    other->release();
}

TEST_F(PopupManagerTest, WithoutPopupsEveryOperationIsIgnored) {
    // From here on there are no layers to show, so each call must return quietly, and the button
    // getter gives null rather than a stale pointer.
    manager()->deletePopupManager();
    manager()->showLoadingPopup(true, 0.0f);
    manager()->showClosePopup();
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {});
    manager()->showErrorPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", {}, {});
    manager()->setErrorTimeCallback(1.0f, {});
    EXPECT_FALSE(manager()->isLoadingPopup());
    EXPECT_FALSE(manager()->isClosePopup());
    EXPECT_FALSE(manager()->isAlertPopup());
    EXPECT_FALSE(manager()->isErrorPopup());
    EXPECT_EQ(manager()->getAlertButtonYes(), nullptr);
}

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
        // The base class decides whether the touch is claimed; only claimed ones count, so a touch
        // swallowed higher up leaves the number unchanged.
        const bool claimed = PopupBase::onTouchBegan(touch, event);
        if (claimed) ++touches;
        return claimed;
    }
    int touches = 0;
};

TEST_F(PopupManagerTest, SystemPopupsCoverTheGamePopupsForTouches) {
    GameScene* game = runGameScene();
    ASSERT_NE(game, nullptr);
    CountingPopup* popup = CountingPopup::create();
    GameSceneUI::getInstance()->addChild(popup);
    popup->showPopup();
    tap(Vec2(5, 5));
    // This baseline proves that the popup does claim a tap at this spot when nothing covers it.
    EXPECT_EQ(popup->touches, 1);

    int yes = 0;
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "title", "body", [&] { ++yes; }, {});
    tap(Vec2(5, 5));
    // The zero vector in anchor-relative space is the button's anchor point, so this tap lands on
    // the button. Of the two taps only one may answer yes, and neither may reach the game popup.
    tap(manager()->getAlertButtonYes()->convertToWorldSpaceAR(Vec2::ZERO));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(popup->touches, 1);

    // Both values of the loading popup's first flag must block touches, so the same tap is tried
    // under each.
    for (int sticky : {0, 1}) {
        manager()->showLoadingPopup(sticky == 1, 0.0f);
        tap(Vec2(375, 667));
        manager()->hideLoadingPopup(true);
    }
    manager()->showErrorPopup(PopupManager::TYPE_ONE_BUTTON, "title", "body", {}, {});
    tap(Vec2(375, 667));
    manager()->hideErrorPopup();
    manager()->showClosePopup();
    tap(Vec2(375, 667));
    EXPECT_EQ(popup->touches, 1);

    // With the last system popup gone the same tap gets through, taking the count from 1 to 2.
    // That shows the popup was covered before, not deaf.
    manager()->hideClosePopup();
    tap(Vec2(375, 667));
    EXPECT_EQ(popup->touches, 2);
}

}  // namespace
