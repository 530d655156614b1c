/*
 * Turns rows of the "item" table into InfoItem records by building a description and handing it to
 * the registry. The description pairs each column name with the setter that takes its value, names
 * the list that holds the records, and gives the getter that tells which record a row belongs to.
 */
#include "data/equipment/column_flags.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// The columns write only the table's values: a refresh keeps the player's count, lock, selection,
// new mark and conversion count on the record.
RecordTable<InfoItem> itemTable() {
    // The flag of is_piece goes through a different conversion than those of is_sell and is_find,
    // so the two conversions are not interchangeable.
    return {
        .names = {"item"},
        .columns =
            {
                requiredColumn<&InfoItem::setIdx>("idx"),
                requiredColumn<&InfoItem::setType>("type"),
                requiredColumn<&InfoItem::setInvenType>("inventype"),
                requiredColumn<&InfoItem::setNameKey>("name"),
                requiredColumn<&InfoItem::setDescKey>("desc"),
                requiredColumn<&InfoItem::setValue>("value"),
                requiredColumn<&InfoItem::setPrice>("price"),
                requiredColumn<&InfoItem::setContinuityType>("continuity_type"),
                requiredColumn<&InfoItem::setGainItemType>("gain_item_type"),
                requiredColumn<&InfoItem::setGainItemIdx>("gain_item_idx"),
                requiredColumn<&InfoItem::setIsPiece, NonZeroFlag>("is_piece"),
                requiredColumn<&InfoItem::setUseConditionLv>("use_condition_lv"),
                requiredColumn<&InfoItem::setIsSell, IsOneFlag>("is_sell"),
                requiredColumn<&InfoItem::setIsFind, IsOneFlag>("is_find"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoItem>& {
            // One list serves every row, so the table name and the row's number are ignored.
            return manager.equipment().itemList;
        },
        .keyOf = &InfoItem::getIdx,
    };
}

}  // namespace

// The name "registry" is declared by the macro, not in this code.
GAME_TABLE(item_table) { registerTable(registry, itemTable()); }
