/*
 * Describes how "character_job_skill" rows become InfoJobSkill records and registers that
 * description. It takes the shared job skill columns and adds two prices, each with its growth per
 * level. Rows go to jobSkillList, and there is no finish step because a record's default list
 * kind, 0, already stands for this list.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/skills/job_skill_columns.h"
#include "data/skills/skill_tables.h"

namespace {

// The first list is priced in gold and points.
RecordTable<InfoJobSkill> jobSkillTable() {
    std::vector<Column<InfoJobSkill>> columns = job_skill_columns::common();
    // Gold fills the price1 pair and points the price2 pair. InfoJobSkill does not record the
    // currency, so readers have to keep to this assignment.
    columns.push_back(requiredColumn<&InfoJobSkill::setPrice1>("gold"));
    columns.push_back(requiredColumn<&InfoJobSkill::setPrice1Add>("gold_add"));
    columns.push_back(requiredColumn<&InfoJobSkill::setPrice2>("point"));
    columns.push_back(requiredColumn<&InfoJobSkill::setPrice2Add>("point_add"));
    return {
        .names = {"character_job_skill"},
        .columns = std::move(columns),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoJobSkill>& {
            return manager.skills().jobSkillList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // The pair of class and job skill identifies a row here; looking up by class alone
                // would give several records.
                return manager.skills().GetJobSkillInfo(job_skill_columns::rowJobType(row),
                                                        job_skill_columns::rowJobSkill(row));
            },
    };
}

}  // namespace

GAME_TABLE(job_skill_table) { registerTable(registry, jobSkillTable()); }
