#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/shop/info_bill_code.h"
#include "data/shop/shop_tables.h"

namespace {

RecordTable<InfoBillCode> billCodeWatchTable() {
    return {
        .names = {"billcode_watch"},
        .columns =
            {
                requiredColumn<&InfoBillCode::setIdx>("package_idx"),
                requiredColumn<&InfoBillCode::setPrice>("price"),
                requiredColumn<&InfoBillCode::setBillcodewatch>("billcodewatch"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoBillCode>& {
            return manager.shop().billCodeList;
        },
        .keyColumn = "package_idx",
        .keyOf = &InfoBillCode::getIdx,
    };
}

}  // namespace

GAME_TABLE(billcode_watch_table) { registerTable(registry, billCodeWatchTable()); }
