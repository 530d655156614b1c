/*
 * Loads piru_pub_contribute into PubTables::pubContributeList, identifying a record by item type
 * and item index together instead of by a single key column.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_contribute.h"
#include "data/pub/pub_tables.h"

namespace {

// Known by the item: a refresh rewrites the table's own lookup's record of the row's item.
RecordTable<InfoPubContribute> piruPubContributeTable() {
    using Contribute = InfoPubContribute;
    return {
        .names = {"piru_pub_contribute"},
        .columns =
            {
                requiredColumn<&Contribute::setItemType>("item_type"),
                requiredColumn<&Contribute::setItemIdx>("item_idx"),
                requiredColumn<&Contribute::setCount>("count"),
                requiredColumn<&Contribute::setPubExp>("get_pub_exp"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Contribute>& {
            return manager.pub().pubContributeList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // Starts at 0 so the lookup has a defined index even if the read leaves it
                // untouched.
                unsigned int itemIdx = 0;
                // The index is read as unsigned and passed on as int, the type the lookup takes;
                // GetInfoPubContribute casts it back before comparing. An index of 3000000000
                // travels as -1294967296 and still matches its record.
                readColumnValue(row, "item_idx", itemIdx, false);
                return manager.pub().GetInfoPubContribute(record_table_detail::intColumn(row, "item_type"),
                                                          static_cast<int>(itemIdx));
            },
    };
}

}  // namespace

GAME_TABLE(piru_pub_contribute_table) { registerTable(registry, piruPubContributeTable()); }
