/*
 * Describes how "legend_character_skill" rows become InfoSkill records and registers that
 * description. The shared skill columns are extended with an add-on and a third effect, and both
 * the storing and the lookup of existing rows use the legend list.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/skills/skill_columns.h"
#include "data/skills/skill_tables.h"

namespace {

// The legend form's skills have one add-on and a third effect.
RecordTable<InfoSkill> legendCharacterSkillTable() {
    std::vector<Column<InfoSkill>> columns = skill_columns::common();
    columns.push_back(requiredColumn<&InfoSkill::setSkillAddon>("skill_addon"));
    // Effects 1 and 2 already come from common(), so this adds just the five "effect3" columns. 3
    // is the highest number InfoSkill stores; its setters would ignore a 4.
    skill_columns::addEffect(columns, 3);
    return {
        .names = {"legend_character_skill"},
        .columns = std::move(columns),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoSkill>& {
            return manager.skills().legendCharacterSkillList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // The key is the owner's idx with the slot num, because one owner has a row for
                // each of its slots.
                return manager.skills().GetLegendCharacterSkillInfo(skill_columns::rowIdx(row),
                                                                    skill_columns::rowNum(row));
            },
    };
}

}  // namespace

GAME_TABLE(legend_character_skill_table) { registerTable(registry, legendCharacterSkillTable()); }
