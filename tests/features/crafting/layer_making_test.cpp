#include "features/crafting/layer_making.h"

#include <gtest/gtest.h>

#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/layer_making_trans_material.h"
#include "features/crafting/making_fixture.h"
#include "features/crafting/making_tab.h"
#include "platform/scene/layer_color.h"
#include "scene/hud_popup_of.h"
#include "scene/menu/menu_layer.h"
#include "toolkit/zub_button_item.h"

namespace {

using making_test::MakingTest;

class LayerMakingTest : public MakingTest {
protected:
    // Locks 16 and 33 open, and of 34 to 39 those the mask opens (bit 0 for 34).
    static void setLocks(int equipmentOpenMask) {
        setLock(16, true);
        setLock(33, true);
        for (int lock = 34; lock <= 39; ++lock) setLock(lock, (equipmentOpenMask >> (lock - 34)) & 1);
    }
    static void openCraftingTab() {
        GameSceneUI* hud = GameSceneUI::getInstance();
        hud->onClick_BottomMenu(hud->getBottomMenuButton(static_cast<int>(E_MENU::CRAFTING)));
    }
    static bool viewsHidden(const LayerMaking* frame) {
        return !frame->getItemView()->isVisible() && !frame->getEquipmentView()->isVisible() &&
               !frame->getTransMaterialView()->isVisible();
    }
};

TEST_F(LayerMakingTest, TheTabBarHangsFourBannersFromTheTopAndHidesEveryView) {
    setLocks(0b111111);
    LayerMaking* frame = openScene();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->getMenuType(), E_MENU::CRAFTING);
    openCraftingTab();
    EXPECT_EQ(GameSceneUI::getInstance()->currentMenu, 2);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->getTabBar()->isVisible());
    EXPECT_TRUE(viewsHidden(frame));

    const float w = frame->getContentSize().width;
    const float h = frame->getContentSize().height;
    EXPECT_FLOAT_EQ(w, 750.0f);
    for (int i = 0; i < LayerMakingTab::kTabCount; ++i) {
        MakingTab* tab = frame->getTabBar()->getTab(i);
        ASSERT_NE(tab, nullptr) << i;
        EXPECT_FLOAT_EQ(tab->getContentSize().height, 2 * kBannerHeight);
        EXPECT_FLOAT_EQ(tab->getPositionX(), w / 2) << i;
        EXPECT_FLOAT_EQ(tab->getPositionY(), h - 20 - 230 * static_cast<float>(i)) << i;
        EXPECT_EQ(tab->getAnchorPoint(), platform::Vec2(0.5f, 1.0f));
    }
    EXPECT_EQ(frame->getTabBar()->getTab(4), nullptr);
    EXPECT_EQ(frame->getTabBar()->getTab(-1), nullptr);
}

TEST_F(LayerMakingTest, TheEquipmentBannerIsLockedOnlyWhileAllSixOfItsLocksAreClosed) {
    struct Case {
        const char* what;
        int openMask;
        bool blind;
    };
    for (const Case& c : {Case{"only lock 39 open", 0b100000, false}, Case{"only lock 34 open", 0b000001, false},
                          Case{"all six closed", 0, true}}) {
        SCOPED_TRACE(c.what);
        GameManager::InitAllData();
        setLocks(c.openMask);
        LayerMaking* frame = openScene();
        openCraftingTab();
        MakingTab* equipment = frame->getTabBar()->getTab(LayerMaking::MAKING_EQUIPMENT);
        EXPECT_EQ(equipment->isBlindShown(), c.blind);
        equipment->startCallback();
        if (c.blind) {
            // Only the message of lock 39; the bar stays as it is.
            EXPECT_EQ(toastText(), "level 939");
            EXPECT_TRUE(frame->getTabBar()->isVisible());
            EXPECT_TRUE(viewsHidden(frame));
        } else {
            EXPECT_FALSE(frame->getTabBar()->isVisible());
            EXPECT_TRUE(frame->getEquipmentView()->isVisible());
        }
        // The other banners carry no blind, and transfer material no dot either.
        EXPECT_FALSE(frame->getTabBar()->getTab(LayerMaking::MAKING_TRANSCENDENCE)->isBlindShown());
        EXPECT_FALSE(frame->getTabBar()->getTab(LayerMaking::MAKING_TRANS_MATERIAL)->isBlindShown());
        EXPECT_FALSE(frame->getTabBar()->getTab(LayerMaking::MAKING_TRANS_MATERIAL)->isAlarmShown());
    }
}

TEST_F(LayerMakingTest, ABannersBlindIsTheImagesSizeAtTheTabsCentre) {
    setLock(16, true);
    setLock(33, false);
    LayerMaking* frame = openScene();
    openCraftingTab();
    MakingTab* items = frame->getTabBar()->getTab(LayerMaking::MAKING_ITEM);
    platform::LayerColor* blind = items->getBlind();
    ASSERT_NE(blind, nullptr);
    ASSERT_TRUE(items->isBlindShown());
    // In the world: the banner is drawn twice as large, the blind keeps the image's own size.
    const platform::Vec2 low = blind->convertToWorldSpace({0.0f, 0.0f});
    const platform::Vec2 high = blind->convertToWorldSpace({blind->getContentSize().width, blind->getContentSize().height});
    EXPECT_FLOAT_EQ(high.x - low.x, kBannerWidth);
    EXPECT_FLOAT_EQ(high.y - low.y, kBannerHeight);
    const platform::Vec2 centre =
        items->convertToWorldSpace({items->getContentSize().width / 2, items->getContentSize().height / 2});
    EXPECT_FLOAT_EQ((low.x + high.x) / 2, centre.x);
    EXPECT_FLOAT_EQ((low.y + high.y) / 2, centre.y);
}

TEST_F(LayerMakingTest, AClosedItemBoxLockOnlyToastsItsMessage) {
    setLock(16, true);
    setLock(33, false);
    LayerMaking* frame = openScene();
    openCraftingTab();
    MakingTab* items = frame->getTabBar()->getTab(LayerMaking::MAKING_ITEM);
    EXPECT_TRUE(items->isBlindShown());
    EXPECT_FALSE(items->isAlarmShown());
    items->startCallback();
    EXPECT_EQ(toastText(), "level 933");
    EXPECT_FALSE(frame->getItemView()->isVisible());
}

TEST_F(LayerMakingTest, TranscendenceClosesTheTabAndReopeningLandsOnTheBar) {
    setLocks(0b111111);
    LayerMaking* frame = openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    openCraftingTab();
    frame->selectView(LayerMaking::MAKING_TRANSCENDENCE);
    EXPECT_EQ(hud->currentMenu, 0);
    stepSeconds(MenuLayer::kHideDuration + 0.05f);
    EXPECT_FALSE(frame->isVisible());
    auto* transcendence = hudPopupOf<EquipmentTranscendencePopup>();
    ASSERT_NE(transcendence, nullptr);
    EXPECT_TRUE(transcendence->isVisible());
    transcendence->hidePopup();

    openCraftingTab();
    frame->selectView(LayerMaking::MAKING_EQUIPMENT);
    EXPECT_TRUE(frame->getEquipmentView()->isVisible());
    openCraftingTab();
    EXPECT_EQ(hud->currentMenu, 0);
    openCraftingTab();
    EXPECT_TRUE(frame->getTabBar()->isVisible());
    EXPECT_TRUE(viewsHidden(frame));
}

TEST_F(LayerMakingTest, ALockedCraftingButtonToastsAndOpensNothing) {
    setLock(16, false);
    LayerMaking* frame = openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    EXPECT_TRUE(hud->isBottomMenuLocked(E_MENU::CRAFTING));
    openCraftingTab();
    EXPECT_EQ(toastText(), "level 916");
    EXPECT_EQ(hud->currentMenu, 0);
    EXPECT_FALSE(frame->isVisible());
}

}  // namespace
