/*
 * Describes how "pet_skill" rows become InfoSkill records and registers that description, with one
 * column added to the shared ones. Storing and looking up both go to the pet list.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/skills/skill_columns.h"
#include "data/skills/skill_tables.h"

namespace {

// Pet skills say which allies they aim at.
RecordTable<InfoSkill> petSkillTable() {
    std::vector<Column<InfoSkill>> columns = skill_columns::common();
    // Appended to this table's own copy of the shared columns, since common() returns a new vector
    // at each call; the other skill tables are not affected.
    columns.push_back(requiredColumn<&InfoSkill::setTargetAlly>("target_ally"));
    return {
        .names = {"pet_skill"},
        .columns = std::move(columns),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoSkill>& {
            return manager.skills().petSkillList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                return manager.skills().GetPetSkillInfo(skill_columns::rowIdx(row),
                                                        skill_columns::rowNum(row));
            },
    };
}

}  // namespace

GAME_TABLE(pet_skill_table) { registerTable(registry, petSkillTable()); }
