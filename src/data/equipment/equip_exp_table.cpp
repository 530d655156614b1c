/*
 * Describes "equip_exp", the experience set for each pair of equipment main type and grade, and
 * registers it for loading into equipExpList. Rows are matched to loaded records by that pair,
 * through EquipmentTables::GetInfoEquipExp.
 */
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_exp.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEquipExp> equipExpTable() {
    return {
        .names = {"equip_exp"},
        .columns =
            {
                requiredColumn<&InfoEquipExp::setTypeMain>("type_main"),
                requiredColumn<&InfoEquipExp::setGrade>("grade"),
                requiredColumn<&InfoEquipExp::setExp>("exp"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoEquipExp>& {
            return manager.equipment().equipExpList;
        },
        // A record is the main type and grade of its row.
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // Neither number names a record alone, so both are read straight from the row.
                // Main type 2 with grade 5 becomes GetInfoEquipExp(2, 5). Both arguments are ints,
                // so swapping them would still compile but match the wrong record.
                return manager.equipment().GetInfoEquipExp(record_table_detail::intColumn(row, "type_main"),
                                                           record_table_detail::intColumn(row, "grade"));
            },
    };
}

}  // namespace

GAME_TABLE(equip_exp_table) { registerTable(registry, equipExpTable()); }
