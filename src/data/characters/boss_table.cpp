/*
 * Registers the "boss" table, which loads into bossList through the shared character columns,
 * keyed by id; each finished row is then settled as a BOSS that is not a legend, which also
 * derives its attack type and skills.
 */
#include <string_view>

#include "data/characters/character_columns.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoMonster> bossTable() {
    return {
        .names = {"boss"},
        .columns = characterColumns<InfoMonster>(),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoMonster>& {
            return manager.characters().bossList;
        },
        .keyColumn = "id",
        .keyOf = &InfoMonster::getIdx,
        .finish = [](InfoMonster& record) { settleCharacter(record, E_CHARACTER_TYPE::BOSS, false); },
    };
}

}  // namespace

GAME_TABLE(boss_table) { registerTable(registry, bossTable()); }
