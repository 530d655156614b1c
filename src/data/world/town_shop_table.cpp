#include "data/world/town_shop_columns.h"

namespace {

using record_table_detail::intColumn;

std::vector<Column<InfoNpcShopList>> townShopColumns() {
    std::vector<Column<InfoNpcShopList>> columns{
        requiredColumn<&InfoNpcShopList::setTownIdx>("town_idx"),
        requiredColumn<&InfoNpcShopList::setNpcNum>("npc_num"),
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
        .keyColumn = "town_idx",
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                return manager.world().GetNpcShopListInfo(E_NpcShopType::NONE, intColumn(row, "town_idx"),
                                                          intColumn(row, "npc_num"));
            },
        .finish = town_shop_columns::settleNpcShop,
    };
}

}  // namespace

GAME_TABLE(town_shop_table) { registerTable(registry, townShopTable()); }
