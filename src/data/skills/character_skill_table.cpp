/*
 * Describes how character_skill rows become InfoSkill records in the hero skill list and registers
 * it, building on the columns that skill_columns supplies.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/skills/skill_columns.h"
#include "data/skills/skill_tables.h"

namespace {

// Hero skills add their add-ons, enforcement and a third effect to the common columns.
RecordTable<InfoSkill> characterSkillTable() {
    // A list of its own to extend; it is moved into the description below, so all columns must be
    // added before that.
    std::vector<Column<InfoSkill>> columns = skill_columns::common();
    columns.push_back(requiredColumn<&InfoSkill::setSkillAddon>("skill_addon"));
    columns.push_back(requiredColumn<&InfoSkill::setSkillAddon2>("skill_addon2"));
    columns.push_back(requiredColumn<&InfoSkill::setSkillEnforce>("skill_enforce"));
    skill_columns::addEffect(columns, 3);
    return {
        .names = {"character_skill"},
        .columns = std::move(columns),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoSkill>& {
            return manager.skills().characterSkillList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // The idx and num together identify a skill record; rows that share an idx but
                // differ in num stay separate records.
                return manager.skills().GetCharacterSkillInfo(skill_columns::rowIdx(row),
                                                              skill_columns::rowNum(row));
            },
    };
}

}  // namespace

GAME_TABLE(character_skill_table) { registerTable(registry, characterSkillTable()); }
