/*
 * Describes "equipment", the main table of equipment pieces, and registers it for loading into
 * equipList. Columns with special meanings pass through small converters on their way to the
 * setters. The descriptor also settles a record's option grades as its finishing step and gives
 * access to the player's own copies of a piece.
 */
#include "data/equipment/column_flags.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/records/info_equip.h"

namespace {

// "st_level" is a float count; 0 means the stats never start.
struct StatStartGrade {
    using Read = float;
    // The fraction is dropped before the test, so 7.0 gives 7, while both 0.0 and 0.9 give 1000, a
    // start grade far beyond the ten the option settings cover.
    static int to(float value) {
        const int grade = truncatedInt(value);
        return grade == 0 ? 1000 : grade;
    }
};

RecordTable<InfoEquip> equipmentTable() {
    // The family bounds are inclusive: pv1_7 to pv1_10 hold the first option's values and pv2_7 to
    // pv2_10 the second's, while plain pv1 and pv2 are the base values. "material" is true for
    // exactly 1, so a 2 reads as false. The player's copies are not in equipList, which is why
    // GetOwnedPieces is passed separately.
    return {
        .names = {"equipment"},
        .columns =
            {
                requiredColumn<&InfoEquip::setIndex>("idx"),
                requiredColumn<&InfoEquip::setMainType>("type_main"),
                requiredColumn<&InfoEquip::setSubType>("type_sub"),
                requiredColumn<&InfoEquip::setResourceIndex>("resource_idx"),
                requiredColumn<&InfoEquip::setNameKey>("name"),
                requiredColumn<&InfoEquip::setTableGrade>("grade"),
                requiredColumn<&InfoEquip::setStatStartGrade, StatStartGrade>("st_level"),
                requiredColumn<&InfoEquip::setMainValueBase>("value"),
                columnFamily<&InfoEquip::setPureStatData>("sv%d", 1, InfoEquip::kStats),
                columnFamily<&InfoEquip::setBaseOptionKind, TruncatedFloat>("pt%d", 1, 2,
                                                                            ColumnRule::Nullable),
                columnFamily<&InfoEquip::setBaseOptionValue>("pv%d", 1, 2, ColumnRule::Nullable),
                columnFamily<&InfoEquip::setOption1GradeValue>("pv1_%d", 7, 10, ColumnRule::Nullable),
                columnFamily<&InfoEquip::setOption2GradeValue>("pv2_%d", 7, 10, ColumnRule::Nullable),
                requiredColumn<&InfoEquip::setCanTransMaterial, IsOneFlag>("material"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoEquip>& {
            return manager.equipment().equipList;
        },
        .keyOf = &InfoEquip::getIndex,
        .finish = [](InfoEquip& record) { record.settleOptionGrades(); },
        .playerCopies = [](GameManager& manager,
                           std::int32_t index) { return manager.equipment().GetOwnedPieces(index); },
    };
}

}  // namespace

GAME_TABLE(equipment_table) { registerTable(registry, equipmentTable()); }
