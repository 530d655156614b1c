/*
 * Gives a currency's icon path, name and description. Icons come from fixed paths; names and
 * descriptions share one helper, which takes gold and gems from the language texts and the arena
 * currencies from their item records. Goods without a case give an empty string.
 */
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "toolkit/language.h"

std::string GameManager::GetGoodsIconPath(E_GOODS goods, bool small) {
    const char* base = nullptr;
    switch (goods) {
        case E_GOODS::UNUSED:
        case E_GOODS::GOLD:
            base = "res/icon/goods/gold";
            break;
        case E_GOODS::GEM:
            base = "res/icon/goods/crystal";
            break;
        case E_GOODS::ARENA_BADGE:
            base = "res/icon/goods/arena_badge";
            break;
        case E_GOODS::ARENA_TICKET:
            base = "res/icon/goods/arena_ticket";
            break;
        default:
            return {};
    }
    // The small icon differs only in its ending: gold is gold_s.png when small and gold.png
    // otherwise.
    return std::string(base) + (small ? "_s.png" : ".png");
}

namespace {

// The arena currencies are items of the item table; gold and gems have texts of their own.
enum class GoodsText { Name, Desc };

// One switch serves both texts, so a currency added here gets its name and description together.
std::string goodsText(E_GOODS goods, GoodsText which) {
    const bool name = which == GoodsText::Name;
    int item = 0;
    switch (goods) {
        case E_GOODS::GOLD:
            return Language::Lang(name ? "str_name_gold" : "str_desc_gold");
        case E_GOODS::GEM:
            return Language::Lang(name ? "str_name_ruby" : "str_desc_ruby");
        case E_GOODS::ARENA_BADGE:
            item = 402;
            break;
        case E_GOODS::ARENA_TICKET:
            item = 401;
            break;
        default:
            return {};
    }
    // Reached by the arena currencies alone, with `item` set to 401 or 402. If the item table
    // holds no such record, the text is empty.
    const InfoItem* record = GameManager::getInstance().equipment().GetItemInfo(item);
    if (record == nullptr) return {};
    return name ? record->getName() : record->getDesc();
}

}  // namespace

std::string GameManager::GetGoodsName(E_GOODS goods) { return goodsText(goods, GoodsText::Name); }

std::string GameManager::GetGoodsDesc(E_GOODS goods) { return goodsText(goods, GoodsText::Desc); }
