#include "data/world/town_shop_columns.h"

namespace {

// An NPC's shop is keyed by town × 10000 + the NPC's number.
constexpr int kTownShopNpcSpan = 10000;

std::vector<Column<InfoNpcShopList>> townShopColumns() {
    std::vector<Column<InfoNpcShopList>> columns{
        requiredColumn<&InfoNpcShopList::setTownIdx, IntInRange<0, 199999>>("town_idx"),
        requiredColumn<&InfoNpcShopList::setNpcNum, IntInRange<0, kTownShopNpcSpan - 1>>("npc_num"),
    };
    town_shop_columns::appendSlots(columns, true);
    return columns;
}

// The slots of one NPC's shop; a refresh rewrites the list of the same town and NPC, slot by slot,
// and keeps slots beyond the row's last.
RecordTable<InfoNpcShopList> townShopTable() {
    return {
        .names = {"town_shop"},
        .columns = townShopColumns(),
        .table = town_shop_columns::shopLists,
        .rowKey =
            [](const JsonRow& row) {
                return record_table_detail::intColumn(row, "town_idx") * kTownShopNpcSpan +
                       record_table_detail::intColumn(row, "npc_num");
            },
        .existing =
            [](GameManager& manager, std::int32_t key) {
                return manager.world().GetNpcShopListInfo(E_NpcShopType::NONE, key / kTownShopNpcSpan,
                                                          key % kTownShopNpcSpan);
            },
        .finish = town_shop_columns::settle,
    };
}

}  // namespace

GAME_TABLE(town_shop_table) { registerTable(registry, townShopTable()); }
