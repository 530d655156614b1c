#include <string_view>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/skill_tables.h"

namespace {

using EnforceSkillRow = InfoEnforceSkill;

// Every row files a new record whatever the update flag says, so a refresh empties the table first
// rather than holding every row twice. A row is filed only once all its columns are read.
RecordTable<InfoEnforceSkill> enforceSkillTable() {
    return {
        .names = {"character_enforce_skill"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns =
            {
                requiredColumn<&EnforceSkillRow::setIdx>("idx"),
                requiredColumn<&EnforceSkillRow::setEffectIdx>("effect1"),
                requiredColumn<&EnforceSkillRow::setAddValue>("add_value"),
                requiredColumn<&EnforceSkillRow::setEffectTime>("effect_time1"),
                requiredColumn<&EnforceSkillRow::setEffectValue>("effect_value1"),
                requiredColumn<&EnforceSkillRow::setEffectAddValue>("effect_value_add1"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoEnforceSkill>& {
            return manager.skills().enforceSkillList;
        },
    };
}

}  // namespace

GAME_TABLE(enforce_skill_table) { registerTable(registry, enforceSkillTable()); }
