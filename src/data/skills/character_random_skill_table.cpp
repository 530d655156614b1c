/*
 * Describes how character_random_skill rows become InfoCharacterRandomSkill records and registers
 * it. All six columns are required, and a row is matched to an existing record by two of them.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/skill_tables.h"

namespace {

using RandomSkillRow = InfoCharacterRandomSkill;

// Keyed by index and effect: a refresh row rewrites the record of its effect whatever its number.
RecordTable<InfoCharacterRandomSkill> characterRandomSkillTable() {
    return {
        .names = {"character_random_skill"},
        .columns =
            {
                requiredColumn<&RandomSkillRow::setIdx>("idx"),
                requiredColumn<&RandomSkillRow::setNum>("num"),
                requiredColumn<&RandomSkillRow::setEffect>("effect"),
                requiredColumn<&RandomSkillRow::setEffectContinue>("effect_continue"),
                requiredColumn<&RandomSkillRow::setEffectValue>("effect_value"),
                requiredColumn<&RandomSkillRow::setEffectValueAdd>("effect_value_add"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t)
            -> RecordList<InfoCharacterRandomSkill>& { return manager.skills().characterRandomSkillList; },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // The num column is left out of the key. A row with idx 5, num 2 and effect 7
                // finds the record of idx 5 and effect 7 even if that record had num 1, and setNum
                // then replaces the number.
                return manager.skills().GetCharacterRandomSkill(
                    record_table_detail::intColumn(row, "idx"),
                    record_table_detail::intColumn(row, "effect"));
            },
    };
}

}  // namespace

GAME_TABLE(character_random_skill_table) { registerTable(registry, characterRandomSkillTable()); }
