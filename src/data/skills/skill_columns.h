/*
 * Defines once how the columns of a skill row map to InfoSkill setters. A table starts from
 * common(), appends what its rows have beyond that, and uses rowIdx and rowNum to find an existing
 * record by key.
 */
#pragma once
#include <vector>

#include "data/loading/record_table.h"
#include "data/skills/info_skill.h"

// The columns every skill table shares, and the five columns of one effect, in reading order.
namespace skill_columns {

// Converter for a column that is read as an int but set as a bool: 0 gives false, while 1, 2 or -1
// give true.
struct NotZero {
    using Read = int;
    static bool to(int value) { return value != 0; }
};

// For effect 2 the names become "effect2", "effect2_continue", "effect2_continue_add",
// "effect2_value" and "effect2_value_add". The same number must reach the setter, which stores it
// at effects[1]. Numbers outside 1..3 would add columns whose values InfoSkill drops.
inline void addEffect(std::vector<Column<InfoSkill>>& columns, int effect) {
    columns.push_back(columnFamily<&InfoSkill::setEffectType>("effect%d", effect, effect));
    columns.push_back(columnFamily<&InfoSkill::setEffectTime>("effect%d_continue", effect, effect));
    columns.push_back(columnFamily<&InfoSkill::setEffectTimeAdd>("effect%d_continue_add", effect, effect));
    columns.push_back(columnFamily<&InfoSkill::setEffectValue>("effect%d_value", effect, effect));
    columns.push_back(columnFamily<&InfoSkill::setEffectValueAdd>("effect%d_value_add", effect, effect));
}

// A required column added here is expected of each table that uses this list, so one found in a
// single table belongs in that table's file. The name and description are nullable, and a record
// left with an empty key shows InfoSkill's placeholder text.
inline std::vector<Column<InfoSkill>> common() {
    std::vector<Column<InfoSkill>> columns = {
        requiredColumn<&InfoSkill::setIdx>("idx"),
        requiredColumn<&InfoSkill::setNum>("num"),
        nullableColumn<&InfoSkill::setNameKey>("name"),
        nullableColumn<&InfoSkill::setDescKey>("desc"),
        requiredColumn<&InfoSkill::setCoolTime>("cooltime"),
        requiredColumn<&InfoSkill::setCoolTimeSub>("cooltime_sub"),
        requiredColumn<&InfoSkill::setTargetSkill, NotZero>("target"),
        requiredColumn<&InfoSkill::setTargetRange>("target_range"),
        requiredColumn<&InfoSkill::setAttackRange>("range"),
        requiredColumn<&InfoSkill::setAttackAngle>("angle"),
        requiredColumn<&InfoSkill::setAttackCount>("hit_count"),
        requiredColumn<&InfoSkill::setTime>("time"),
        requiredColumn<&InfoSkill::setTimeAdd>("time_add"),
        requiredColumn<&InfoSkill::setValue>("value"),
        requiredColumn<&InfoSkill::setValueAdd>("value_add"),
    };
    addEffect(columns, 1);
    addEffect(columns, 2);
    columns.push_back(requiredColumn<&InfoSkill::setPassiveIndex>("passive"));
    return columns;
}

}  // namespace skill_columns

namespace skill_columns {

// The row's owner and slot, for the tables' own lookups.
inline int rowIdx(const JsonRow& row) { return record_table_detail::intColumn(row, "idx"); }
// Must name the same column that common() gives to setNum, or the lookup key would differ from the
// key of the stored record.
inline int rowNum(const JsonRow& row) { return record_table_detail::intColumn(row, "num"); }

}  // namespace skill_columns
