#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/records/info_equip.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/layer_making_trans_material.h"
#include "features/crafting/making_tab.h"
#include "features/shop/layer_shop.h"
#include "platform/ui/menu_item.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "screen_walk_fixture.h"
#include "screen_walk_setups.h"
#include "support/main_scene_entry.h"
#include "toolkit/zub_sprite_button.h"

namespace screen_walk {

namespace {

using message_sweep::ReplyTransport;

// The packaged tables whose rows the costume shop, the crafting views and the shop's summon list
// are built from; the products of the recipes come with the item and equipment tables.
constexpr const char* kCraftedTables[] = {"character_costume", "item", "equipment", "making", "shop"};
// Of the shop table, the summon list's rows alone: the banners stand among them.
constexpr int kFirstSummon = 3000;
constexpr int kLastSummon = 3999;
// The packaged shop table sells one summon; the shop's second and third banners stand before the
// summon list's third row, so two more are sold as the table file writes its summons.
constexpr int kMoreSummons[] = {3011, 3012};
// The shop tab's summon list.
constexpr int kSummonTab = 3;

std::string summonRow(int idx) {
    const std::string id = std::to_string(idx);
    return "{\"idx\": " + id + ", \"name\": \"shop_name_" + id + "\", \"desc\": \"shop_desc_" + id +
           "\", \"first_multiply\": 0, \"pricetype\": 3, \"sell_count\": 5, \"per\": 0, \"gash\": 0, "
           "\"reward_type1\": 4, \"reward_idx1\": 1103, \"count1\": 10, \"reward_type2\": 0, \"reward_idx2\": 0, "
           "\"count2\": 0, \"billcode_aos\": null, \"billcode_ios\": null, \"price_aos\": \"300\"}";
}

void loadRow(const std::string& table, const JsonRow& row) {
    ASSERT_TRUE(GameManager::getInstance().LoadTableRow(table, false, row)) << "a row of " << table << " refused";
}

void loadTableFile(const std::string& table) {
    std::ifstream file(ZUB_SOURCE_DIR "/assets/tables/" + table + ".json");
    ASSERT_TRUE(file) << "no packaged table " << table;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    JsonDocument document;
    document.Parse(text.c_str());
    ASSERT_TRUE(document.IsArray()) << table << " does not parse";
    for (const JsonRow& row : document.GetArray()) {
        if (table == "shop" && row.HasMember("idx") && row["idx"].IsInt() &&
            (row["idx"].GetInt() < kFirstSummon || row["idx"].GetInt() > kLastSummon))
            continue;
        loadRow(table, row);
        if (testing::Test::HasFatalFailure()) return;
    }
}

template <typename Record>
void keep(const RecordList<Record>& list, std::vector<platform::Ref*>& into) {
    for (Record* record : list.records()) {
        auto* ref = static_cast<platform::Ref*>(record);
        ref->retain();
        into.push_back(ref);
    }
}

// The bottom-menu tab, opened by its button, or null when the HUD has none.
platform::Node* openTab(E_MENU menu) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    const int type = static_cast<int>(menu);
    if (hud == nullptr || hud->getBottomMenuButton(type) == nullptr) return nullptr;
    hud->onClick_BottomMenu(hud->getBottomMenuButton(type));
    return hud->getMenuLayer(type);
}

void pressShown(platform::Node* button) {
    auto* item = dynamic_cast<platform::MenuItem*>(button);
    if (item != nullptr && item->isVisibleInTree()) press(item);
}

}  // namespace

std::vector<Opener> ScreenWalkTest::craftedWorldOpeners() {
    std::vector<Opener> all;
    for (const Opener& opener : openers())
        if (opener.name == "slot TownCostumePopup") all.push_back(opener);
    // Each crafting view as its banner on the crafting tab opens it.
    for (int view : {LayerMaking::MAKING_ITEM, LayerMaking::MAKING_EQUIPMENT, LayerMaking::MAKING_TRANS_MATERIAL}) {
        all.push_back({"crafting banner " + std::to_string(view), [view]() -> platform::Node* {
                           const platform::Node* tab = openTab(E_MENU::CRAFTING);
                           LayerMaking* making = LayerMaking::fromHud();
                           if (tab == nullptr || making == nullptr || making->getTabBar() == nullptr) return nullptr;
                           if (MakingTab* banner = making->getTabBar()->getTab(view)) pressShown(banner->getButton());
                           // The view the banner opened, a screen of its own class.
                           if (view == LayerMaking::MAKING_ITEM) return making->getItemView();
                           if (view == LayerMaking::MAKING_EQUIPMENT) return making->getEquipmentView();
                           return making->getTransMaterialView();
                       }});
    }
    all.push_back({"shop summon list", []() -> platform::Node* {
                       platform::Node* tab = openTab(E_MENU::SHOP);
                       LayerShop* shop = LayerShop::fromHud();
                       if (tab == nullptr || shop == nullptr) return nullptr;
                       pressShown(shop->getTabButton(kSummonTab));
                       return tab;
                   }});
    return all;
}

void ScreenWalkTest::enterCraftedWorld() {
    GameManager& data = GameManager::getInstance();
    ASSERT_TRUE(data.characters().GetCharacterCostume().empty() && data.equipment().GetItemInfo().empty() &&
                data.equipment().GetMakingItem().empty() && data.equipment().GetMakingEquip().empty() &&
                data.shop().GetShopVecInfo().empty())
        << "the crafted world's tables hold rows already";
    inCraftedWorld = true;
    pressedClasses.clear();
    secondsWalked.clear();
    for (const char* table : kCraftedTables) {
        loadTableFile(table);
        if (HasFatalFailure()) return;
    }
    for (int idx : kMoreSummons) {
        JsonDocument row;
        row.Parse(summonRow(idx).c_str());
        loadRow("shop", row);
        if (HasFatalFailure()) return;
    }
    // The HUD's cells point at these rows: each is held until the scene that built them is gone.
    keep(data.characters().GetCharacterCostume(), craftedRecords);
    keep(data.equipment().GetItemInfo(), craftedRecords);
    keep(data.equipment().GetEquip(), craftedRecords);
    keep(data.equipment().GetMakingItem(), craftedRecords);
    keep(data.equipment().GetMakingEquip(), craftedRecords);
    keep(data.shop().GetShopVecInfo(), craftedRecords);
    // The costume shop, the crafting views and the shop's lists are built with the HUD, as the
    // main scene starts: it starts anew, as the intro starts it, with the rows in place.
    // The actors of the scene that goes stand on its field, and go with it.
    for (Character* actor : battle->myTeamList()) actor->removeCharacter();
    for (Character* actor : battle->enemyTeamList()) actor->removeCharacter();
    support::enterMainScene();
    ASSERT_NE(GameSceneUI::getInstance(), nullptr) << "the main scene did not start again";
    // The new scene's first data, answered as the case's start answers it.
    transport->script(kArenaStandingPath, arenaStandingADayFromReset());
    transport->answer(ReplyTransport::Mode::Generated, 1);
    settleUnderCloud();
}

void ScreenWalkTest::leaveCraftedWorld() {
    if (!inCraftedWorld) return;
    inCraftedWorld = false;
    GameManager& data = GameManager::getInstance();
    data.characters().costumeList.clear();
    data.equipment().itemList.clear();
    data.equipment().makingItemList.clear();
    data.equipment().makingEquipList.clear();
    data.shop().shopList.clear();
    // The equipment rows go with the sample world's piece row, as the case ends.
}

void ScreenWalkTest::releaseCraftedRecords() {
    for (platform::Ref* record : craftedRecords) record->release();
    craftedRecords.clear();
}

}  // namespace screen_walk

