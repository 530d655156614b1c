/*
 * Describes the shop_package table, whose rows are spread over many lists instead of one. The raw
 * row's type and index choose the list through PackageListOf, and the same columns plus the week
 * find an existing record through FiledPackage. Because one table fills all those lists, emptying
 * it clears them together.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"

namespace {

using record_table_detail::intColumn;

// Tests the raw row, not a record, and serves as the table's skipRow. Values 1 and 3 are left out;
// others, 2 among them, are kept.
bool isWithdrawnPackage(const JsonRow& row) {
    const int gash = intColumn(row, "gash");
    return gash == 1 || gash == 3;
}

// The package's type (and, for type 8, its index) chooses its list; a type no list takes is
// accepted and dropped.
RecordTable<InfoWeekPackage> shopPackageTable() {
    // The item columns are nullable because a package need not fill all kSlots slots, and the bill
    // codes because a package may lack one for a store. A null in a required column is not covered
    // by that rule.
    return {
        .names = {"shop_package"},
        .columns = columnsInOrder<InfoWeekPackage>({
            {
                requiredColumn<&InfoWeekPackage::setWeekIdx>("week_idx"),
                requiredColumn<&InfoWeekPackage::setPackageType>("package_type"),
                requiredColumn<&InfoWeekPackage::setPackageIdx>("package_idx"),
                requiredColumn<&InfoWeekPackage::setPackageTitle>("package_title"),
                requiredColumn<&InfoWeekPackage::setSellConditionLv>("sell_condition_lv"),
                requiredColumn<&InfoWeekPackage::setSellCount>("sell_count"),
            },
            interleaved<InfoWeekPackage>({
                columnFamily<&InfoWeekPackage::setItemType>("item_type%d", 1, InfoWeekPackage::kSlots,
                                                            ColumnRule::Nullable),
                columnFamily<&InfoWeekPackage::setItemIdx>("item_idx%d", 1, InfoWeekPackage::kSlots,
                                                           ColumnRule::Nullable),
                columnFamily<&InfoWeekPackage::setItemCount>("item_count%d", 1, InfoWeekPackage::kSlots,
                                                             ColumnRule::Nullable),
            }),
            {
                nullableColumn<&InfoWeekPackage::setProductIdAos>("billcode_aos"),
                nullableColumn<&InfoWeekPackage::setProductIdIos>("billcode_ios"),
                requiredColumn<&InfoWeekPackage::setPriceAos>("price_aos"),
                requiredColumn<&InfoWeekPackage::setPriceIos>("price_ios"),
                requiredColumn<&InfoWeekPackage::setSpecialPackage>("special_package"),
                requiredColumn<&InfoWeekPackage::setBonusImageType>("bonus_image_type"),
                requiredColumn<&InfoWeekPackage::setGash>("gash"),
            },
        }),
        .keyColumn = "package_idx",
        .existingRow = [](GameManager& manager, std::string_view, const JsonRow& row) {
            // The week decides only for type 2: a row of type 2, week 5 and index 12 finds the
            // week 5 record, not that of week 4. For the other types FiledPackage ignores it.
            return manager.packages().FiledPackage(intColumn(row, "package_type"), intColumn(row, "week_idx"),
                                                   intColumn(row, "package_idx"));
        },
        .finish = [](InfoWeekPackage& record) { record.settle(); },
        .emptyTable = [](GameManager& manager, std::string_view) { manager.packages().clearPackagesOnLoadingThread(); },
        .skipRow = isWithdrawnPackage,
        .tableOfRow = [](GameManager& manager, const JsonRow& row) {
            // Uses the same two columns as the lookup above, so a new row lands in the list where
            // a later refresh will search for it. Type 9, for example, gives null.
            return manager.packages().PackageListOf(intColumn(row, "package_type"), intColumn(row, "package_idx"));
        },
    };
}

}  // namespace

GAME_TABLE(shop_package_table) { registerTable(registry, shopPackageTable()); }
