/*
 * Loads three skill tables with one description, as their columns are the same. The table's name
 * picks the list to store in and the lookup for existing rows. Both choices treat "monster_skill"
 * as the fallback, so they must stay in agreement.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/skills/skill_columns.h"
#include "data/skills/skill_tables.h"

namespace {

// Monsters, bosses and creatures read the common columns only, each into its own list.
RecordList<InfoSkill>& monsterSkillList(GameManager& manager, std::string_view name) {
    SkillTables& skills = manager.skills();
    // A name added to the table's names also needs a branch here and in existingRow, or its rows
    // land among the monster skills.
    if (name == "boss_skill") return skills.bossSkillList;
    if (name == "zuvuvor_skill") return skills.zuvuvorSkillList;
    return skills.monsterSkillList;
}

RecordTable<InfoSkill> monsterSkillTable() {
    return {
        .names = {"monster_skill", "boss_skill", "zuvuvor_skill"},
        .columns = skill_columns::common(),
        .table = [](GameManager& manager, std::string_view name, std::int32_t) -> RecordList<InfoSkill>& {
            return monsterSkillList(manager, name);
        },
        .existingRow = [](GameManager& manager, std::string_view name, const JsonRow& row) -> InfoSkill* {
            const int idx = skill_columns::rowIdx(row);
            const int num = skill_columns::rowNum(row);
            SkillTables& skills = manager.skills();
            // The lists have separate lookups because the same idx and num can occur in more than
            // one: a boss 1, slot 2 is not the monster 1, slot 2.
            if (name == "boss_skill") return skills.GetBossSkillInfo(idx, num);
            if (name == "zuvuvor_skill") return skills.GetZuvuvorSkillInfo(idx, num);
            return skills.GetMonsterSkillInfo(idx, num);
        },
    };
}

}  // namespace

GAME_TABLE(monster_skill_table) { registerTable(registry, monsterSkillTable()); }
