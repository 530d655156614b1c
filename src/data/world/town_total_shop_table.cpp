#include "data/world/town_shop_columns.h"

namespace {

std::vector<Column<InfoNpcShopList>> townTotalShopColumns() {
    std::vector<Column<InfoNpcShopList>> columns{
        // The kind is kept in 8 bits; a number outside them would name another kind.
        requiredColumn<&InfoNpcShopList::setShopType, IntInRange<0, 255>>("shop_type"),
    };
    town_shop_columns::appendSlots(columns, false);
    return columns;
}

// The slots of one shop kind, priced by the kind's pay rule; a refresh rewrites the list of the
// same kind, slot by slot, and keeps slots beyond the row's last.
RecordTable<InfoNpcShopList> townTotalShopTable() {
    return {
        .names = {"town_total_shop"},
        .columns = townTotalShopColumns(),
        .table = town_shop_columns::shopLists,
        .keyColumn = "shop_type",
        .existing =
            [](GameManager& manager, std::int32_t kind) {
                return manager.world().GetNpcShopListInfo(static_cast<E_NpcShopType>(kind), 0, 0);
            },
        .finish = town_shop_columns::settleTotalShop,
    };
}

}  // namespace

GAME_TABLE(town_total_shop_table) { registerTable(registry, townTotalShopTable()); }
