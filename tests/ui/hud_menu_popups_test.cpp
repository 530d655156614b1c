/*
 * Checks which popups and menu layers belong to the running GameSceneUI and how its popupList
 * changes as popups are added and hidden. Each case starts a main scene with runGameScene and only
 * then fetches the HUD singleton, so that the pointer belongs to the scene under test. Shared
 * popups must stay attached after hiding, while a popup handed to addPopup must leave the list
 * when it hides.
 */
#include <gtest/gtest.h>

#include <utility>

#include "features/equipment/data_chip_list_popup.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/inventory/auto_conversion_popup.h"
#include "features/inventory/layer_inven.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "ui/popup_fixture.h"
#include "ui/popups/resource_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

using HudMenuPopupsTest = toolkit_test::PopupTest;

TEST_F(HudMenuPopupsTest, EveryHudKeepsOneHiddenSharedPopupOfEachKind) {
    runGameScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    // The list filters keep the default z until first shown; the others wait at the hidden z.
    const std::pair<PopupBase*, int> shared[] = {
        {ResourcePopup::shared(), PopupBase::kHiddenZOrder},
        {DataChipPopup::shared(), PopupBase::kHiddenZOrder},
        {RewardPopup::shared(), PopupBase::kHiddenZOrder},
        {TownGuildPopup::shared(), PopupBase::kHiddenZOrder},
        {FilterPopup::shared(FilterPopup::kInventorySlot), 0},
        {FilterPopup::shared(FilterPopup::kInventoryListSlot), 0},
        {FilterPopup::shared(FilterPopup::kStorageSlot), 0},
        {FilterPopup::shared(FilterPopup::kStorageListSlot), 0},
        {FilterPopup::shared(FilterPopup::kSpareSlot), 0},
        {FilterPopup::shared(FilterPopup::kTranscendenceSlot), 0},
        {AutoConversionPopup::shared(), PopupBase::kHiddenZOrder},
        {EquipPopup::shared(), PopupBase::kHiddenZOrder},
        {EquipUpgradePopup::shared(), PopupBase::kHiddenZOrder},
        {DataChipListPopup::shared(), PopupBase::kHiddenZOrder},
    };
    // The null check is an ASSERT because the checks after it dereference popup; one missing popup
    // ends the case.
    for (const auto& [popup, zOrder] : shared) {
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(popup->getParent(), hud);
        EXPECT_EQ(popup->getLocalZOrder(), zOrder);
        EXPECT_TRUE(hud->popupList.contains(popup));
        // Shown and hidden again, a shared popup stays.
        popup->showPopup();
        popup->hidePopup();
        EXPECT_EQ(popup->getParent(), hud);
    }
    // An unknown name must give null, not some default popup.
    EXPECT_EQ(hud->getPopup("nothing"), nullptr);
}

TEST_F(HudMenuPopupsTest, AddedPopupsAreListedOnceAndGoWhenHidden) {
    runGameScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    MiniEquipPopup* popup = MiniEquipPopup::create();
    // Counted before the first addPopup, since the list already holds the shared popups.
    const std::size_t before = hud->popupList.size();
    hud->addPopup(popup, false);
    // The same pointer is added again with the other flag: the list may grow by one in total, and
    // the popup must end up visible.
    hud->addPopup(popup, true);
    EXPECT_EQ(hud->popupList.size(), before + 1);
    EXPECT_TRUE(popup->isVisible());
    // The added popup sits at the front, ahead of the shared ones listed earlier.
    EXPECT_EQ(hud->popupList.at(0), popup);
    popup->hidePopup();
    EXPECT_EQ(hud->popupList.size(), before);
}

}  // namespace

namespace {

TEST_F(HudMenuPopupsTest, EveryHudListsItsHiddenInventoryTab) {
    runGameScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    LayerInven* inventory = nullptr;
    // The list holds base pointers, so the tab is found by its dynamic type; without a match
    // inventory stays null and the ASSERT ends the case.
    for (MenuLayer* layer : hud->menuLayers) {
        if (auto* found = dynamic_cast<LayerInven*>(layer)) inventory = found;
    }
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->getMenuType(), E_MENU::INVENTORY);
    EXPECT_FALSE(inventory->isVisible());
    EXPECT_EQ(inventory->getParent(), hud);
    EXPECT_EQ(inventory->getLocalZOrder(), 20);
    // A listed but hidden tab must not count as an open menu.
    EXPECT_FALSE(hud->isMenuLayer());
}

}  // namespace
