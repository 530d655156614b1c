/*
 * Describes one set of columns for two passive skill tables and registers it once. The table's
 * name travels with each request and decides whether the hero list or the legend list is used,
 * both for filing a record and for finding an existing one.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/skills/info_character_passive.h"
#include "data/skills/skill_tables.h"

namespace {

using CharacterPassiveRow = InfoCharacterPassive;

// The spelling must equal the second entry of names below. Any other name counts as the hero
// table, so a mismatch would send legend rows to the hero list.
bool isLegendPassiveTable(std::string_view name) { return name == "legend_character_passive_skill"; }

// The hero and legend passive kinds share their columns, each table with its own list.
RecordTable<InfoCharacterPassive> characterPassiveSkillTable() {
    return {
        .names = {"character_passive_skill", "legend_character_passive_skill"},
        .columns =
            {
                requiredColumn<&CharacterPassiveRow::setIdx>("idx"),
                requiredColumn<&CharacterPassiveRow::setRare>("rare"),
                requiredColumn<&CharacterPassiveRow::setDesc>("desc"),
                requiredColumn<&CharacterPassiveRow::setInfo>("info"),
                requiredColumn<&CharacterPassiveRow::setProb>("prob"),
                requiredColumn<&CharacterPassiveRow::setMin>("min"),
                requiredColumn<&CharacterPassiveRow::setMax>("max"),
                requiredColumn<&CharacterPassiveRow::setMonProb>("mon_prob"),
                requiredColumn<&CharacterPassiveRow::setMonMin>("mon_min"),
                requiredColumn<&CharacterPassiveRow::setMonAdd>("mon_add"),
            },
        .table = [](GameManager& manager, std::string_view name,
                    std::int32_t) -> RecordList<InfoCharacterPassive>& {
            SkillTables& skills = manager.skills();
            return isLegendPassiveTable(name) ? skills.legendCharacterPassiveList
                                              : skills.characterPassiveList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view name, const JsonRow& row) {
                // The idx alone does not say which list is meant, so this lookup takes the table
                // name as well as the row.
                const int idx = record_table_detail::intColumn(row, "idx");
                SkillTables& skills = manager.skills();
                // Must choose by the same test as the list above; otherwise a legend row could
                // rewrite the hero record that has the same idx.
                return isLegendPassiveTable(name) ? skills.GetLegendCharacterPassive(idx)
                                                  : skills.GetCharacterPassive(idx);
            },
    };
}

}  // namespace

GAME_TABLE(character_passive_skill_table) { registerTable(registry, characterPassiveSkillTable()); }
