/*
 * Registers the monster table, whose rows hold the shared character columns followed by elite and
 * fill InfoMonster records in monsterList, keyed by id. A finished record is settled as a monster;
 * the description names no player copies, so it concerns the table's own list alone.
 */
#include <string_view>

#include "data/characters/character_columns.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoMonster> monsterTable() {
    return {
        .names = {"monster"},
        .columns = columnsInOrder<InfoMonster>({
            characterColumns<InfoMonster>(),
            {requiredColumn<&InfoCharacter::setElite>("elite")},
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoMonster>& {
            return manager.characters().monsterList;
        },
        .keyColumn = "id",
        .keyOf = &InfoMonster::getIdx,
        .finish = [](InfoMonster& record) { settleCharacter(record, E_CHARACTER_TYPE::MONSTER, false); },
    };
}

}  // namespace

GAME_TABLE(monster_table) { registerTable(registry, monsterTable()); }
