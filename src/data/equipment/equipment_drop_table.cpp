/*
 * Describes "equipment_drop", rows of chances by equipment grade, and registers it for loading
 * into equipDropList.
 */
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_drop.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEquipDrop> equipmentDropTable() {
    // The lookup for an existing record passes false for the fallback. With true, a new index 4 in
    // a table holding 1 to 3 would get record 3 back and be taken for a rewrite of it.
    return {
        .names = {"equipment_drop"},
        .columns =
            {
                requiredColumn<&InfoEquipDrop::setIndex>("idx"),
                columnFamily<&InfoEquipDrop::setGradeChance>("eg_per%d", 1, InfoEquipDrop::kGrades,
                                                             ColumnRule::Nullable),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoEquipDrop>& {
            return manager.equipment().equipDropList;
        },
        // The table's own lookup, which counts indexes below 1 as 1.
        .existing = [](GameManager& manager,
                       std::int32_t index) { return manager.equipment().GetEquipDrop(index, false); },
    };
}

}  // namespace

GAME_TABLE(equipment_drop_table) { registerTable(registry, equipmentDropTable()); }
