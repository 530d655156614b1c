#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "equipment_generated.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/layer_making_trans_material.h"
#include "features/crafting/making_tab.h"
#include "features/heroes/unit_popup.h"
#include "features/shop/layer_shop.h"
#include "message_sweep_drivers.h"
#include "net/messages/packet_manager_equipment.h"
#include "platform/io/file_utils.h"
#include "platform/ui/menu_item.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/popup_base.h"
#include "screen_walk_fixture.h"
#include "screen_walk_setups.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "toolkit/zub_sprite_button.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using message_sweep::ReplyTransport;

// The packaged tables whose rows the costume shop, the crafting views, the shop's summon list and
// the hero window's costume cards are built from; the products of the recipes come with the item
// and equipment tables.
constexpr const char* kCraftedTables[] = {"character_costume", "item", "equipment", "making", "shop", "shop_package"};
// Of the shop table, the summon list's rows alone: the banners stand among them.
constexpr int kFirstSummon = 3000;
constexpr int kLastSummon = 3999;
// The packaged shop table sells one summon; the shop's second and third banners stand before the
// summon list's third row, so two more are sold as the table file writes its summons.
constexpr int kMoreSummons[] = {3011, 3012};
// The shop tab's summon list.
constexpr int kSummonTab = 3;
// Of the package table, the costume packages alone: each groups the costume of its first reward
// under its sale condition value.
constexpr int kCostumePackageType = 5;
// The hero window's costume tab.
constexpr const char* kCostumeTab = "tab2";
// The sample hero's picture among the resources (its row's resource index names it): the hero
// window's figure opens it.
constexpr const char* kHeroIllustration = "res/icon/character/illustration/u101_illust.png";

// The items read: the materials the recipes of the crafting tab's item view take, each held in
// more than the largest amount one asks.
constexpr const char* kMaterialsRead = "/v0/user/item";
constexpr int kHeldMaterials[] = {201, 220, 301};
constexpr int kHeldCount = 20;

std::string materialsHeld() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<proto::proto_resourceInfo> items;
        for (int material : kHeldMaterials) items.emplace_back(reward_kind::kItem, material, kHeldCount);
        return proto::Createproto_userItemListDirect(fbb, &items);
    });
}

int intOf(const JsonRow& row, const char* column) {
    return row.HasMember(column) && row[column].IsInt() ? row[column].GetInt() : 0;
}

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
    loadPackagedTable(table, [&table](const JsonRow& row) {
        if (table == "shop_package") return intOf(row, "package_type") == kCostumePackageType;
        return table != "shop" || !row.HasMember("idx") || !row["idx"].IsInt() ||
               (row["idx"].GetInt() >= kFirstSummon && row["idx"].GetInt() <= kLastSummon);
    });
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
    // The hero window turned to its costume tab, as the player turns it; the figure above the tabs
    // opens the hero's illustration. Last: the replies its presses take rewrite the player's gems,
    // which the crafting rows' buy buttons ask.
    all.push_back({"hero window costume tab", []() -> platform::Node* {
                       GameSceneUI* hud = GameSceneUI::getInstance();
                       InfoUnit* hero = UserInfo::getInstance().getCharacter(message_sweep::kSweepHero);
                       if (hud == nullptr || hero == nullptr) return nullptr;
                       hud->showUnitPopup(hero);
                       settle();
                       PopupBase* window = shownOnHud(UnitPopup::kName);
                       return tapNamed(window, kCostumeTab) ? window : nullptr;
                   }});
    return all;
}

void ScreenWalkTest::enterCraftedWorld() {
    GameManager& data = GameManager::getInstance();
    ASSERT_TRUE(data.characters().GetCharacterCostume().empty() && data.equipment().GetItemInfo().empty() &&
                data.equipment().GetMakingItem().empty() && data.equipment().GetMakingEquip().empty() &&
                data.shop().GetShopVecInfo().empty() && data.packages().GetPackageCostume().empty() &&
                data.characters().GetCharacterInfo().empty())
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
    // The sample hero's row, as a refresh of the character table loads it: the player's hero takes
    // its resource index, which its costume rows and its picture are named by.
    loadPackagedTable(
        "character", [](const JsonRow& row) { return intOf(row, "id") == message_sweep::kSweepHero; }, true);
    if (HasFatalFailure()) return;
    settle();
    const InfoUnit* hero = UserInfo::getInstance().getCharacter(message_sweep::kSweepHero);
    ASSERT_TRUE(hero != nullptr && hero->getRid() == message_sweep::kSweepHero)
        << "the character table's refresh did not reach the player's hero";
    resources.writePng(kHeroIllustration, 100, 200);
    // The HUD's cells point at these rows: each is held until the scene that built them is gone.
    keep(data.characters().GetCharacterCostume(), craftedRecords);
    keep(data.equipment().GetItemInfo(), craftedRecords);
    keep(data.equipment().GetEquip(), craftedRecords);
    keep(data.equipment().GetMakingItem(), craftedRecords);
    keep(data.equipment().GetMakingEquip(), craftedRecords);
    keep(data.shop().GetShopVecInfo(), craftedRecords);
    keep(data.packages().GetPackageCostume(), craftedRecords);
    keep(data.characters().GetCharacterInfo(), craftedRecords);
    // The costume shop, the crafting views and the shop's lists are built with the HUD, as the
    // main scene starts: it starts anew, as the intro starts it, with the rows in place.
    // With it, the items' read as the server answers it for a player holding the recipes' materials.
    startMainSceneAnew([this] {
        transport->script(kMaterialsRead, materialsHeld());
        PacketManager::Equipment::readUserItem({});
    });
    if (HasFatalFailure()) return;
    for (int material : kHeldMaterials)
        ASSERT_EQ(UserInfo::getInstance().getItemCount(material), static_cast<std::uint32_t>(kHeldCount))
            << "the items' read gave no material " << material;
}

void ScreenWalkTest::leaveCraftedWorld() {
    if (!inCraftedWorld) return;
    inCraftedWorld = false;
    for (int material : kHeldMaterials) UserInfo::getInstance().setItem(material, 0);
    GameManager& data = GameManager::getInstance();
    data.characters().costumeList.clear();
    data.equipment().itemList.clear();
    data.equipment().makingItemList.clear();
    data.equipment().makingEquipList.clear();
    data.shop().shopList.clear();
    data.packages().costumeList.clear();
    data.characters().characterList.clear();
    platform::FileUtils::getInstance().removeFile(resources.path() + kHeroIllustration);
    // The player's hero took its row's values: it goes with the player's state, as the case ends.
    // The equipment rows go with the sample world's piece row, as the case ends.
}

void ScreenWalkTest::releaseCraftedRecords() {
    for (platform::Ref* record : craftedRecords) record->release();
    craftedRecords.clear();
}

}  // namespace screen_walk

