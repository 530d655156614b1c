/*
 * Gives both job skill tables one definition of their shared columns, so a change here reaches
 * both lists. Each table appends its own price columns to the vector it gets.
 */
#pragma once
#include <vector>

#include "data/loading/record_table.h"
#include "data/skills/info_job_skill.h"

// The columns both job skill lists share, before their prices, and the row's keys.
namespace job_skill_columns {

inline std::vector<Column<InfoJobSkill>> common() {
    return {
        requiredColumn<&InfoJobSkill::setJobSkill>("job_skill"),
        requiredColumn<&InfoJobSkill::setNameKey>("name"),
        requiredColumn<&InfoJobSkill::setDescKey>("desc"),
        requiredColumn<&InfoJobSkill::setJobType>("job_type"),
        requiredColumn<&InfoJobSkill::setMaxLevel>("max_lv"),
        requiredColumn<&InfoJobSkill::setValue>("value"),
        requiredColumn<&InfoJobSkill::setValueAdd>("value_add"),
    };
}

// Reads the key from the raw row, so that a table can look for an existing record without having
// one filled. The column names must match those in common().
inline int rowJobType(const JsonRow& row) { return record_table_detail::intColumn(row, "job_type"); }
inline int rowJobSkill(const JsonRow& row) { return record_table_detail::intColumn(row, "job_skill"); }

}  // namespace job_skill_columns
