#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/shop/info_custom_package_detail.h"
#include "data/shop/package_tables.h"

namespace {

// Rows of one index are never merged: each is its own record. The loader ignores the update flag,
// so a refresh empties the table first rather than add every row again.
RecordTable<InfoCustomPackageDetail> customPackageDetailsTable() {
    using Detail = InfoCustomPackageDetail;
    return {
        .names = {"custom_package_details"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns = columnsInOrder<Detail>({
            {requiredColumn<&Detail::setIdx>("idx")},
            interleaved<Detail>({
                columnFamily<&Detail::setItemType>("item_type%d", 1, Detail::kOptions),
                columnFamily<&Detail::setItemIdx>("item_idx%d", 1, Detail::kOptions),
                columnFamily<&Detail::setItemCount>("item_count%d", 1, Detail::kOptions),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Detail>& {
            return manager.packages().customPackageDetailList;
        },
    };
}

}  // namespace

GAME_TABLE(custom_package_details_table) { registerTable(registry, customPackageDetailsTable()); }
