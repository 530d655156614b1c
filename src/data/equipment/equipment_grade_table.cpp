/*
 * Describes "equipment_grade", the costs of reinforcing and the yields of dismantling for each
 * equipment grade, and registers it for loading into equipGradeList. Rows are keyed by grade, and
 * a row may rewrite a record that is already there. The third dismantle piece is optional, so its
 * two fields are reset before a row is applied.
 */
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/records/info_equip_grade.h"

namespace {

using Grade = InfoEquipGrade;

RecordTable<InfoEquipGrade> equipmentGradeTable() {
    // Some counts go through TruncatedFloat and others are read directly, depending on the column,
    // so check the table data before changing one. Passing false to GetEquipGrade matters: with
    // the fallback, an unknown grade would return the last record and a new row would overwrite
    // it.
    return {
        .names = {"equipment_grade"},
        .columns =
            {
                requiredColumn<&Grade::setGrade>("grade"),
                requiredColumn<&Grade::setReinforceItemCount, TruncatedFloat>("r_order_count"),
                requiredColumn<&Grade::setReinforceGold, TruncatedFloat>("r_gold"),
                requiredColumn<&Grade::setRareScrollCount, TruncatedFloat>("rare_scroll"),
                requiredColumn<&Grade::setRareScroll2Count>("rare_scroll2"),
                requiredColumn<&Grade::setOptionScrollCount, TruncatedFloat>("option_scroll"),
                requiredColumn<&Grade::setPrice, TruncatedFloat>("price"),
                requiredColumn<&Grade::setDismantleCoreItemCount>("d_core_item_count"),
                requiredColumn<&Grade::setDismantlePieceCount1>("d_sub_item_count1"),
                requiredColumn<&Grade::setDismantlePieceGrade1>("d_sub_item_grade1"),
                requiredColumn<&Grade::setDismantlePieceCount2>("d_sub_item_count2"),
                requiredColumn<&Grade::setDismantlePieceGrade2>("d_sub_item_grade2"),
                requiredColumn<&Grade::setEquipMaterialBoxCount>("d_equip_material_box_count"),
                requiredColumn<&Grade::setRelicMaterialBoxCount>("d_relic_material_box_count"),
                requiredColumn<&Grade::setEquipTicketCount>("d_equip_ticket"),
                requiredColumn<&Grade::setRelicTicketCount>("d_relic_ticket"),
                optionalColumn<&Grade::setDismantlePieceCount3>("d_sub_item_count3"),
                optionalColumn<&Grade::setDismantlePieceGrade3>("d_sub_item_grade3"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoEquipGrade>& {
            return manager.equipment().equipGradeList;
        },
        .keyColumn = "grade",
        // The table's own lookup, which counts grades below 1 as 1.
        .existing = [](GameManager& manager,
                       std::int32_t grade) { return manager.equipment().GetEquipGrade(grade, false); },
        // A row without the third piece has none, also when it rewrites a grade that had one.
        .prepare =
            [](InfoEquipGrade& record) {
                // If a grade had a third piece count of 4 and its new row omits d_sub_item_count3,
                // the record ends with 0 instead of the old 4. The reset has to come before the
                // columns are read, since afterwards it would wipe a value the row did supply.
                record.setDismantlePieceCount3(0);
                record.setDismantlePieceGrade3(0);
            },
    };
}

}  // namespace

GAME_TABLE(equipment_grade_table) { registerTable(registry, equipmentGradeTable()); }
