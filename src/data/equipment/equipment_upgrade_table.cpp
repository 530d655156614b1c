/*
 * Describes how rows of "equipment_upgrade" fill InfoMaking records and registers that description
 * as a table. The columns shared by the making tables are extended with the grade reached and the
 * material grades, and a row is matched to a record already held by piece and grade.
 */
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/equipment/making_columns.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Raising a piece to the next grade: a recipe is the piece upgraded and the grade reached.
RecordTable<InfoMaking> equipmentUpgradeTable() {
    return {
        .names = {"equipment_upgrade"},
        .columns =
            withMakingColumns(sharedMakingColumns(),
                              {
                                  columnFamily<&InfoMaking::setMaterialGrade>(
                                      "mgrade%d", 1, InfoMaking::kMaterialGrades, ColumnRule::Nullable),
                                  requiredColumn<&InfoMaking::setGrade>("grade"),
                              }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoMaking>& {
            return manager.equipment().makingEquipUpgradeList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // One piece can have a recipe for each grade it reaches, so e_idx alone could
                // match the record of another grade.
                return manager.equipment().GetMakingEquipUpgrade(
                    record_table_detail::intColumn(row, "e_idx"),
                    record_table_detail::intColumn(row, "grade"));
            },
        .prepare = clearMakingExp,
    };
}

}  // namespace

GAME_TABLE(equipment_upgrade_table) { registerTable(registry, equipmentUpgradeTable()); }
