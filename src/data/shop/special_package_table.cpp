/*
 * Describes the special_package table, whose records are told apart by type and index together,
 * both when it is loaded and when PackageTables is asked for one.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/shop/info_special_package.h"
#include "data/shop/package_tables.h"

namespace {

using record_table_detail::intColumn;

// A special package is known by its type and index together.
RecordTable<InfoSpecialPackage> specialPackageTable() {
    return {
        .names = {"special_package"},
        .columns = columnsInOrder<InfoSpecialPackage>({
            {
                requiredColumn<&InfoSpecialPackage::setIdx>("idx"),
                requiredColumn<&InfoSpecialPackage::setPackageType>("package_type"),
                requiredColumn<&InfoSpecialPackage::setBuyCount>("buy_count"),
            },
            interleaved<InfoSpecialPackage>({
                columnFamily<&InfoSpecialPackage::setRewardType>("reward_type%d", 1, InfoSpecialPackage::kRewards),
                columnFamily<&InfoSpecialPackage::setRewardIdx>("reward_idx%d", 1, InfoSpecialPackage::kRewards),
                columnFamily<&InfoSpecialPackage::setRewardCount>("reward_count%d", 1, InfoSpecialPackage::kRewards),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoSpecialPackage>& {
            // Rows of every type share this one list, so the type has to be compared at lookup;
            // GetInfoSpecialPackage does that.
            return manager.packages().specialPackageList;
        },
        .existingRow = [](GameManager& manager, std::string_view, const JsonRow& row) {
            // Type 3 with index 1 and type 4 with index 1 are two records. Matching on the index
            // alone would let a row of one type overwrite the other's record.
            return manager.packages().GetInfoSpecialPackage(intColumn(row, "package_type"), intColumn(row, "idx"));
        },
    };
}

}  // namespace

GAME_TABLE(special_package_table) { registerTable(registry, specialPackageTable()); }
