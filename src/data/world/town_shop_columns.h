#pragma once
#include <cstdint>
#include <vector>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/world_tables.h"

// What the two town shop tables share: their slots and their container.
namespace town_shop_columns {

// The slot columns, slot by slot, with "i_pricetype%d" for an NPC's own shop. A row holds slots
// 1, 2, 3 ... up to the first missing "i_type%d", however many: every column of a slot, "i_type%d"
// too, is read only while "i_type%d" is present from slot 1 up to it.
inline void appendSlots(std::vector<Column<InfoNpcShopList>>& columns, bool withPriceType) {
    using List = InfoNpcShopList;
    constexpr const char* kLead = "i_type%d";
    const Column<List> type = columnFamilyLedBy<&List::setSlotType>(kLead, kLead, 1, kNoLastMember);
    const Column<List> idx = columnFamilyLedBy<&List::setSlotIdx>("i_idx%d", kLead, 1, kNoLastMember);
    const Column<List> count = columnFamilyLedBy<&List::setSlotCount>("i_count%d", kLead, 1, kNoLastMember);
    const Column<List> priceIdx =
        columnFamilyLedBy<&List::setSlotPriceIdx>("i_pricetype%d", kLead, 1, kNoLastMember);
    const Column<List> price = columnFamilyLedBy<&List::setSlotPrice>("i_price%d", kLead, 1, kNoLastMember);
    const Column<List> per = columnFamilyLedBy<&List::setSlotPer>("i_per%d", kLead, 1, kNoLastMember);
    const std::vector<Column<List>> slots = withPriceType
                                                ? interleaved<List>({type, idx, count, priceIdx, price, per})
                                                : interleaved<List>({type, idx, count, price, per});
    columns.insert(columns.end(), slots.begin(), slots.end());
}

inline RecordList<InfoNpcShopList>& shopLists(GameManager& manager, std::string_view, std::int32_t) {
    return manager.world().npcShopList;
}

inline void settleNpcShop(InfoNpcShopList& list) { list.settlePrices(false); }
inline void settleTotalShop(InfoNpcShopList& list) { list.settlePrices(true); }

}  // namespace town_shop_columns
