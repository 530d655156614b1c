/*
 * Tests how a bottom-menu tab is laid out between the HUD's bars, opens, closes and takes touches.
 * The fixture gives the HUD two bars of known height, and addTab then registers hidden tabs in the
 * HUD's menu list. What the tab does depends on that shared HUD state: another visible tab turns
 * the opening slide into a jump, and a nonzero currentMenu does the same for closing. Timed steps
 * on both sides of the end of a slide tell the two apart.
 */
#include "scene/menu/menu_layer.h"

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "support/frame_stepper.h"
#include "ui/popup_fixture.h"

namespace {

using platform::Vec2;

// Counts the all-down alerts the tabs ask for.
class AlertCountingBattle : public Battle {
public:
    // Returned autoreleased, so the caller adds it to a node to keep it alive while frames are
    // stepped.
    static AlertCountingBattle* create() {
        auto* battle = new AlertCountingBattle;
        battle->init();
        battle->autorelease();
        return battle;
    }
    // Replaces the real alert with a count, so a case can tell one request from none or two.
    void showAllDieAlertPopup() override { ++alerts; }
    int alerts = 0;
};

class MenuLayerTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        resources.writePng("res/ui/common/common_bg_1.png", 40, 40);
        // The scene has to run first: the HUD instance and the visible size read below come from
        // it.
        runGameScene();
        hud = GameSceneUI::getInstance();
        ASSERT_NE(hud, nullptr);
        visible = platform::Director::getInstance()->getVisibleSize();
        // Fractional heights: the tab counts whole points of each bar.
        hud->topBar = addBar(70.6f);
        // Both bars are in place before a case calls addTab, because the tab's size and its two
        // positions already follow from them when addTab returns.
        hud->bottomBar = addBar(120.9f);
    }

    platform::Node* addBar(float height) {
        platform::Node* bar = platform::Node::create();
        bar->setContentSize(platform::Size(visible.width, height));
        hud->addChild(bar);
        return bar;
    }

    MenuLayer* addTab(E_MENU type) {
        MenuLayer* tab = MenuLayer::create();
        tab->setMenuType(type);
        // Tabs start hidden because a visible one in the HUD's list would make the next tab jump
        // in instead of sliding.
        tab->setVisible(false);
        hud->addChild(tab, 20);
        // Being a child of the HUD is not the same as being listed; the HUD keeps its tabs in
        // menuLayers, so the tab is added to both.
        hud->menuLayers.pushBack(tab);
        return tab;
    }

    GameSceneUI* hud = nullptr;
    platform::Size visible;
};

TEST_F(MenuLayerTest, FitsBetweenTheBarsAndStartsBelowTheScreen) {
    MenuLayer* tab = addTab(E_MENU::INVENTORY);
    // The bars of 120.9 and 70.6 count as 120 and 70, and the tab reaches 4 points into the bottom
    // bar. A screen 1334 high would give 1334 - 116 - 70 = 1148.
    const float height = visible.height - (120 - 4) - 70;
    EXPECT_EQ(tab->getContentSize(), platform::Size(750, height));
    EXPECT_EQ(tab->getShowPosition(), Vec2(visible.width * 0.5f, 116));
    // The anchor is at the bottom centre, so y = -height puts the tab's top edge exactly on the
    // screen's lower edge.
    EXPECT_EQ(tab->getHidePosition(), Vec2(visible.width * 0.5f, -height));
    EXPECT_EQ(tab->getPosition(), tab->getHidePosition());
    EXPECT_EQ(tab->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_FALSE(tab->isShowing());
    ASSERT_EQ(tab->getChildren().size(), 1u);
    const platform::Node* background = tab->getChildren().front();
    EXPECT_EQ(background->getContentSize(), platform::Size(visible.width, height));
    EXPECT_EQ(background->getPosition(), Vec2(375, height * 0.5f));
}

TEST_F(MenuLayerTest, OpeningFromTheFieldSlidesInWithASound) {
    MenuLayer* tab = addTab(E_MENU::INVENTORY);
    tab->showMenuLayer();
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(soundRequested("sound/ui/ui_open.mp3"));
    // The slide is still under way after 0.1 s and done by 0.25 s; a changed duration has to stay
    // between these two steps.
    support::stepFor(0.1f);
    EXPECT_FALSE(tab->isShowing());
    support::stepFor(0.15f);
    EXPECT_TRUE(tab->isShowing());
}

TEST_F(MenuLayerTest, SwitchingTabsJumpsInSilently) {
    MenuLayer* open = addTab(E_MENU::HEROES);
    MenuLayer* next = addTab(E_MENU::SHOP);
    // One tab already visible is what makes this a switch: the next tab is in place without a
    // frame being stepped, and no opening sound is asked for.
    open->setVisible(true);
    next->showMenuLayer();
    EXPECT_TRUE(next->isShowing());
    EXPECT_FALSE(soundRequested("sound/ui/ui_open.mp3"));

    // Switching away from it: the HUD's selected menu is the new one, so it leaves at once.
    hud->currentMenu = static_cast<int>(E_MENU::HEROES);
    // Set by the callback, which has to run inside hideMenuLayer, since no frame is stepped before
    // the check.
    bool hidden = false;
    next->setHideCallback([&] { hidden = true; });
    next->hideMenuLayer();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(next->getPosition(), next->getHidePosition());
}

TEST_F(MenuLayerTest, ClosingSlidesOutRunsTheCallbackOnceAndReopensTheAllDownAlert) {
    AlertCountingBattle* battle = AlertCountingBattle::create();
    hud->addChild(battle);
    MenuLayer* tab = addTab(E_MENU::CRAFTING);
    tab->showMenuLayer();
    support::stepFor(0.25f);

    int calls = 0;
    tab->setHideCallback([&] { ++calls; });
    // With no menu selected the tab slides out, unlike the switch above where currentMenu names
    // another tab.
    hud->currentMenu = 0;
    // The raised flag is what the close answers: it asks the battle for the alert once and lowers
    // the flag again.
    hud->setIsChargingRubyWhenDie(true);
    tab->hideMenuLayer();
    // The callback and the alert come at the start of the slide, not at its end: the tab is still
    // visible 0.1 s later and gone after 0.2 s.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(battle->alerts, 1);
    EXPECT_FALSE(hud->getIsChargingRubyWhenDie());
    support::stepFor(0.1f);
    EXPECT_TRUE(tab->isVisible());
    support::stepFor(0.1f);
    EXPECT_FALSE(tab->isVisible());
    EXPECT_EQ(tab->getPosition(), tab->getHidePosition());

    // Hiding a tab that is already hidden must repeat neither the callback nor the alert, so both
    // counts stay at 1.
    tab->hideMenuLayer();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(battle->alerts, 1);
}

TEST_F(MenuLayerTest, AVisibleTabTakesEveryTouchThatReachesIt) {
    int below = 0;
    // The backstop counts the taps that get past the tab.
    addTouchBackstop(GameScene::getInstance(), below);
    MenuLayer* tab = addTab(E_MENU::MISSIONS);
    // Placed by hand at its open position while still hidden, so visibility is all that differs
    // between the two taps. The first one passes through and counts 1; the second is taken and the
    // count stays 1.
    tab->setPosition(tab->getShowPosition());
    const Vec2 inside(375, 600);
    tap(inside);
    EXPECT_EQ(below, 1);

    tab->setVisible(true);
    EXPECT_TRUE(hud->isMenuLayer());
    tap(inside);
    EXPECT_EQ(below, 1);
}

}  // namespace
