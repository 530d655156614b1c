/*
 * Checks what the HUD has built once the main scene runs: the listed popups, the menu tabs, the
 * overlays kept outside the popup list, and the slots left empty when a popup can't be made. The
 * tests run the scene through the shared fixture and then read the HUD. Popup factories are used
 * while the HUD is being built, so a test that swaps them must do so before the scene runs. The
 * last test replaces the scene and expects both singletons to be gone.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "battle/event_layer.h"
#include "battle/field_noti.h"
#include "battle/game_effect.h"
#include "scene/main_scene_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/scene.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/field/game_noti.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/hud/die_popup.h"
#include "scene/tutorial/tutorial_layer.h"

namespace {

using scene_test::MainSceneTest;

TEST_F(MainSceneTest, TheHudListsItsPrebuiltPopupsNewestSlotFirst) {
    runGameScene();
    GameSceneUI* ui = hud();
    ASSERT_NE(ui, nullptr);
    // The slots in the order they are built; each goes in at the front of the list.
    const char* const built[] = {
        "ChattingPopup", "DungeonTowerPopup", "UnitPopup", "PetPopup", "TownMultiShopPopup", "TownCostumePopup",
        "TownGuildShopPopup", "TownQuestPopup", "TownShopPopup", "TownArenaPopup", "TownGuildPopup",
        "DungeonJoinPopup", "DungeonEggPopup", "DungeonCarrotPopup", "DungeonDefensePopup", "GiftPopup",
        "WorldMapPopup", "EquipPopup", "UnitSelectPopup", "ResourceSelectPopup", "DeckListPopup", "UnitDeckPopup",
        "EventCoinShopPopup", "EquipUpgradePopup", "UnitEvolutionPopup", "PetEvolutionPopup",
        "inventoryFilterPopup", "storageFilterPopup", "storageListFilterPopup", "deckUnitFilterPopup",
        "deckSupporterFilterPopup", "deckCreatureFilterPopup", "spareFilterPopup", "inventoryListFilterPopup",
        "transcendenceFilterPopup", "TodoListPopup", "CharacterViewPopup", "EquipmentTranscendencePopup",
        "OfflineRewardPopup", "OfflineRewardInfoPopup", "OfflineHuntRewardInfoPopup", "OfflineHuntUpdatePopup",
        "AutoConversionPopup", "ResourcePopup", "BoxOpenPopup", "RewardPopup", "DataChipPopup",
        "DataChipUpgradePopup", "DataChipListPopup", "LackOfMaterialListPopup", "LackOfMaterialsPopup",
        "LackOfCorePopup", "LackOfGoldPopup", "LackOfRelicPopup", "LackOfTreeDecorationEventPopup", "ArtifactPopup",
        "WebViewNoticePopup"};
    constexpr std::size_t kListed = std::size(built);
    // Adding or removing a name above stops the build until this number is changed as well.
    static_assert(kListed == 57);
    // Stops the test on a wrong size, so the index arithmetic below can't reach past the end of
    // the list.
    ASSERT_EQ(ui->popupList.size(), kListed);
    for (std::size_t i = 0; i < kListed; ++i) {
        SCOPED_TRACE(built[i]);
        ASSERT_NE(ui->getPrebuilt(built[i]), nullptr);
        // Building at the front reverses the order: with 57 slots, ChattingPopup at index 0 ends
        // at position 56 and WebViewNoticePopup at index 56 ends at position 0.
        EXPECT_EQ(ui->popupList.at(kListed - 1 - i), ui->getPrebuilt(built[i]));
    }
    // Being in the list doesn't mean being open: the prebuilt popups are children of the HUD from
    // the start but hidden.
    for (PopupBase* popup : ui->popupList) {
        EXPECT_FALSE(popup->isVisible()) << popup->getName();
        EXPECT_EQ(popup->getParent(), ui);
    }
    EXPECT_EQ(ui->popupList.at(0), ui->getWebViewNoticePopup());
    // One above the 100 of an ordinary slot such as GiftPopup, so the notice is drawn over it.
    EXPECT_EQ(ui->popupList.at(0)->getLocalZOrder(), 101);
    EXPECT_EQ(ui->popupList.at(kListed - 1), ui->getPrebuilt("ChattingPopup"));
    // The filter popups go in without a z-order.
    EXPECT_EQ(ui->getPrebuilt("inventoryFilterPopup")->getLocalZOrder(), 0);
    EXPECT_EQ(ui->getPrebuilt("GiftPopup")->getLocalZOrder(), 100);
    EXPECT_EQ(ui->currentMenu, 0);
    EXPECT_TRUE(ui->getUIVisible());
}

TEST_F(MainSceneTest, TheHudHoldsFiveTabsInMenuOrderAndOneLayerPopup) {
    runGameScene();
    GameSceneUI* ui = hud();
    ASSERT_EQ(ui->menuLayers.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        MenuLayer* tab = ui->menuLayers.at(i);
        // Menu types count from 1 while the list counts from 0, so the tab at index 4 has type 5.
        EXPECT_EQ(static_cast<int>(tab->getMenuType()), static_cast<int>(i) + 1);
        EXPECT_EQ(tab->getLocalZOrder(), 20);
        EXPECT_EQ(tab->getParent(), ui);
        EXPECT_FALSE(tab->isVisible());
    }
    EXPECT_EQ(std::string(ui->menuLayers.at(4)->getTypeName()), "LayerShop");
    ASSERT_EQ(ui->layerPopups.size(), 1u);
    EXPECT_EQ(std::string(ui->layerPopups.at(0)->getTypeName()), "LayerChapterPassMission");
    // The lookup goes by menu type and not by position: type 7 finds the entry at index 0. The
    // shop is a tab and not a layer popup, so asking for it gives null.
    EXPECT_EQ(ui->getLayerPopup(static_cast<E_MENU>(7)), ui->layerPopups.at(0));
    EXPECT_EQ(ui->getLayerPopup(E_MENU::SHOP), nullptr);
}

TEST_F(MainSceneTest, TheHudsOverlaysAreChildrenOutsideTheList) {
    runGameScene();
    GameSceneUI* ui = hud();
    // The HUD reaches these nodes through their own getters. As they are not in popupList, code
    // that walks the list does not touch them. The content deck manager is the only one visible
    // from the start.
    const struct {
        platform::Node* node;
        int z;
        bool visible;
    } overlays[] = {
        {ui->getDiePopup(), 100, false},        {ui->getGameEffect(), 100, false},
        {ui->getTutorialLayer(), 200, false},    {ui->getUpgradeEffect(), 300, false},
        {ui->getSummonUnitEffect(), 300, false}, {ui->getEventLayer(), 300, false},
        {ui->getContentDeckManager(), 100, true}, {ui->getFieldNoti(), 40, false},
        {ui->getGameNoti(), 10, false},
    };
    for (const auto& overlay : overlays) {
        ASSERT_NE(overlay.node, nullptr);
        SCOPED_TRACE(overlay.node->getTypeName());
        EXPECT_EQ(overlay.node->getParent(), ui);
        EXPECT_EQ(overlay.node->getLocalZOrder(), overlay.z);
        EXPECT_EQ(overlay.node->isVisible(), overlay.visible);
        for (PopupBase* popup : ui->popupList) EXPECT_NE(static_cast<platform::Node*>(popup), overlay.node);
    }
    EXPECT_NEAR(ui->getFieldNoti()->getPositionX(), 375.0f, 1e-3f);
    // 867.1 has no exact float value, hence the tolerance; 375 and 667 below are exact and can be
    // compared directly.
    EXPECT_NEAR(ui->getFieldNoti()->getPositionY(), 867.1f, 1e-3f);
    EXPECT_EQ(ui->getGameNoti()->getPosition(), platform::Vec2(375.0f, 667.0f));
    // At 500 the dim background lies above the overlays, which go up to 300, and above the mail
    // root at 400.
    EXPECT_EQ(ui->getDimBackground()->getLocalZOrder(), 500);
    EXPECT_FALSE(ui->getDimBackground()->isVisible());
    EXPECT_EQ(ui->getMailFlyRoot()->getLocalZOrder(), 400);
}

TEST_F(MainSceneTest, ASlotWithoutARegistrationOrWhoseMakingFailsStaysEmpty) {
    // Setting a factory returns the one it replaces, kept here to be put back. The three slots
    // cover three ways to fail: no factory at all, a factory that returns null, and one that makes
    // a plain node which is not a popup.
    GameSceneUI::PrebuiltFactory gift = GameSceneUI::SetPrebuiltFactory("GiftPopup", nullptr);
    GameSceneUI::PrebuiltFactory chat =
        GameSceneUI::SetPrebuiltFactory("ChattingPopup", []() -> platform::Node* { return nullptr; });
    GameSceneUI::PrebuiltFactory notice =
        GameSceneUI::SetPrebuiltFactory("WebViewNoticePopup", []() -> platform::Node* { return platform::Node::create(); });
    runGameScene();
    // The factories are static and outlive the scene, so they are restored before the checks
    // start, and later tests build the full HUD again.
    GameSceneUI::SetPrebuiltFactory("GiftPopup", gift);
    GameSceneUI::SetPrebuiltFactory("ChattingPopup", chat);
    GameSceneUI::SetPrebuiltFactory("WebViewNoticePopup", notice);
    GameSceneUI* ui = hud();
    // Three of the 57 slots failed, which leaves 54: an empty slot shortens the list instead of
    // leaving a null in it.
    EXPECT_EQ(ui->popupList.size(), 54u);
    EXPECT_EQ(ui->getPrebuilt("GiftPopup"), nullptr);
    EXPECT_EQ(ui->getPrebuilt("ChattingPopup"), nullptr);
    EXPECT_EQ(ui->getPrebuilt("WebViewNoticePopup"), nullptr) << "a listed slot takes popups only";
    EXPECT_EQ(ui->getWebViewNoticePopup(), nullptr);
}

TEST_F(MainSceneTest, TheInstancesGoWithTheScene) {
    runGameScene();
    ASSERT_NE(hud(), nullptr);
    auto* director = platform::Director::getInstance();
    // The instances are checked only after two steps of zero length, which let the director carry
    // out the change without game time passing.
    director->replaceScene(platform::Scene::create());
    director->step(0.0f);
    director->step(0.0f);
    EXPECT_EQ(GameScene::getInstance(), nullptr);
    EXPECT_EQ(GameSceneUI::getInstance(), nullptr);
}

}  // namespace
