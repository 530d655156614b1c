/*
 * Resolves a shop type to its shop object and its currency, and an NPC type to its building
 * picture. The integrated shop comes from the world tables, while other types come from the player
 * state. Reading and writing the held currency both go through shopCurrencyItem, so for one shop
 * type they reach the same item or the gems.
 */
#include "state/presentation/town_shops.h"

#include <optional>

#include "data/e_goods.h"
#include "data/game_manager.h"
#include "data/pub/info_pub.h"
#include "data/pub/pub_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_npc_shop.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/world_tables.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// The reward kind of WorldTables::GetTownShopPriceType that names an item.
constexpr int kShopCurrencyItem = 3;
constexpr int kIntegratedShop = 0;
constexpr int kPubBuilding = 13;

// The item the shop takes; none when it takes gems. The price kind decides, since the exchange
// shop's item index comes from a setting that may read 0.
std::optional<int> shopCurrencyItem(int shopType) {
    // The plain number is cast without a range check, so the world tables decide what an unlisted
    // type costs.
    const auto type = static_cast<E_NpcShopType>(shopType);
    if (WorldTables::GetTownShopPriceType(type) != kShopCurrencyItem) return std::nullopt;
    return WorldTables::GetTownShopPriceIndex(type);
}

// Numbers 9, 11 and 12 have no case and give null, which GetTownBuildingPath turns into an empty
// path.
const char* buildingPrefix(int npcType) {
    switch (npcType) {
        case 1:
            return "res/bg/stageobj/town_quest_";
        case 2:
            return "res/bg/stageobj/town_store_";
        case 3:
            return "res/bg/stageobj/town_secret_store_";
        case 4:
            return "res/bg/stageobj/town_arena_";
        case 5:
            return "res/bg/stageobj/town_airship_";
        case 6:
            return "res/bg/stageobj/town_portal_place_";
        case 7:
            return "res/bg/stageobj/town_swap_";
        case 8:
            return "res/bg/stageobj/town_department_store_";
        case 10:
            return "res/bg/stageobj/town_classlab_";
        case kPubBuilding:
            return "res/bg/stageobj/town_pub_";
        default:
            return nullptr;
    }
}

}  // namespace

// townIdx and npcNum matter only for type 0; the other types ignore them. A null NPC passes
// through the dynamic_cast as null.
InfoNpcShop* TownShops::GetTownShopInfo(int shopType, int townIdx, int npcNum) {
    if (shopType == kIntegratedShop) {
        InfoNpc* npc = GameManager::getInstance().world().GetNpcInfo(E_NPCTYPE::SHOP, townIdx, npcNum);
        // The town table builds every shop NPC as a shop record.
        return dynamic_cast<InfoNpcShop*>(npc);
    }
    return UserInfo::getInstance().getTownShop(shopType);
}

std::uint32_t TownShops::GetTownShopPriceExistCount(int shopType) {
    const UserInfo& user = UserInfo::getInstance();
    const std::optional<int> item = shopCurrencyItem(shopType);
    // Tests whether an item index is present, not its value, so item index 0 still reads an item
    // count and not the gems.
    return item ? user.getItemCount(*item) : user.getGoods(static_cast<int>(E_GOODS::GEM));
}

void TownShops::SetTownShopPriceExistCount(int shopType, std::uint32_t count) {
    UserInfo& user = UserInfo::getInstance();
    const std::optional<int> item = shopCurrencyItem(shopType);
    if (item) {
        user.setItem(*item, count);
    } else {
        user.setGoods(static_cast<int>(E_GOODS::GEM), count);
    }
}

std::string TownShops::GetTownBuildingPath(int npcType, int area, bool off) {
    const char* prefix = buildingPrefix(npcType);
    if (prefix == nullptr) return {};
    int number = area;
    // The pub ignores area: its number comes from the record of the player's current pub level, so
    // the picture changes when that level does.
    if (npcType == kPubBuilding) {
        const InfoPub* pub = GameManager::getInstance().pub().GetInfoPub(UserInfo::getInstance().getPubLV());
        if (pub == nullptr) return {};
        number = static_cast<int>(pub->getPubOuter());
    }
    // NPC type 2 in area 3 with the off flag gives "res/bg/stageobj/town_store_off_3.png"; without
    // the flag the "off_" part is left out.
    return ZubUtils::format("%s%s%d.png", prefix, off ? "off_" : "", number);
}
