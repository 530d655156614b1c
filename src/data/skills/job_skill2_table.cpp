/*
 * Describes how "character_job_skill2" rows become InfoJobSkill records and registers that
 * description. The shared job skill columns come first, then the star price and its growth. Rows
 * go to jobSkill2List, and the finish step marks each record with list kind 1, since the default
 * of 0 stands for the first list.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/skills/job_skill_columns.h"
#include "data/skills/skill_tables.h"

namespace {

// The second list is priced in stars alone; its second price stays 0.
RecordTable<InfoJobSkill> jobSkill2Table() {
    std::vector<Column<InfoJobSkill>> columns = job_skill_columns::common();
    // Stars reuse the price1 fields, so getPrice1(level) means stars for this list and gold for
    // the first one.
    columns.push_back(requiredColumn<&InfoJobSkill::setPrice1>("star"));
    columns.push_back(requiredColumn<&InfoJobSkill::setPrice1Add>("star_add"));
    return {
        .names = {"character_job_skill2"},
        .columns = std::move(columns),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoJobSkill>& {
            return manager.skills().jobSkill2List;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // Has to search the same list that the table hook returns; GetJobSkillInfo would
                // look among the first list's records instead.
                return manager.skills().GetJobSkillInfo2(job_skill_columns::rowJobType(row),
                                                         job_skill_columns::rowJobSkill(row));
            },
        .finish = [](InfoJobSkill& record) { record.setListKind(1); },
    };
}

}  // namespace

GAME_TABLE(job_skill2_table) { registerTable(registry, jobSkill2Table()); }
