#pragma once
#include <cstdint>
#include <vector>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/world_tables.h"

// What the two town shop tables share: their slots and their container.
namespace town_shop_columns {

// A row holds slots 1, 2, 3 ... up to the first missing "i_type%d", at most this many.
constexpr int kMaxSlots = 20;

// The slot columns, with "i_pricetype%d" for an NPC's own shop.
inline void appendSlots(std::vector<Column<InfoNpcShopList>>& columns, bool withPriceType) {
    using List = InfoNpcShopList;
    columns.push_back(
        columnFamily<&List::setSlotType>("i_type%d", 1, kMaxSlots, ColumnRule::Required, FamilyEnd::UntilMissing));
    columns.push_back(columnFamilyLedBy<&List::setSlotIdx>("i_idx%d", "i_type%d", 1, kMaxSlots));
    columns.push_back(columnFamilyLedBy<&List::setSlotCount>("i_count%d", "i_type%d", 1, kMaxSlots));
    if (withPriceType) {
        columns.push_back(columnFamilyLedBy<&List::setSlotPriceIdx>("i_pricetype%d", "i_type%d", 1, kMaxSlots));
    }
    columns.push_back(columnFamilyLedBy<&List::setSlotPrice>("i_price%d", "i_type%d", 1, kMaxSlots));
    columns.push_back(columnFamilyLedBy<&List::setSlotPer>("i_per%d", "i_type%d", 1, kMaxSlots));
}

inline RecordList<InfoNpcShopList>& shopLists(GameManager& manager, std::string_view, std::int32_t) {
    return manager.world().npcShopList;
}

inline void settle(InfoNpcShopList& list) { list.settlePrices(); }

}  // namespace town_shop_columns
