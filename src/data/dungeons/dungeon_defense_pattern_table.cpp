#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using DefenseSpawn = InfoDungeonDefensePattern;

// The spawns of each pattern are numbered in file order across its waves. A refresh rewrites the
// spawn of the same pattern and number, so a spawn moved to another wave is not filed twice. The
// monster slot picks from the day's five monsters.
RecordTable<DefenseSpawn> dungeonDefensePatternTable() {
    return {
        .names = {"dungeon_defense_pattern"},
        .columns =
            {
                requiredColumn<&DefenseSpawn::setIdx>("idx"),
                requiredColumn<&DefenseSpawn::setWave>("wave"),
                requiredColumn<&DefenseSpawn::setPos>("pos"),
                requiredColumn<&DefenseSpawn::setMon, IntInRange<1, DefenseSpawn::kMonsterSlots>>("mon"),
                requiredColumn<&DefenseSpawn::setTime>("time"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<DefenseSpawn>& {
            return manager.dungeons().defensePatternList;
        },
        // A spawn is known by its pattern, its wave and its number within the pattern.
        .sameRow =
            [](const DefenseSpawn& spawn, const JsonRow& row) {
                return spawn.getIdx() == record_table_detail::intColumn(row, "idx") &&
                       spawn.getWave() == record_table_detail::intColumn(row, "wave");
            },
        .setNumber = &DefenseSpawn::setNum,
        .numberOf = &DefenseSpawn::getNum,
    };
}

}  // namespace

GAME_TABLE(dungeon_defense_pattern_table) { registerTable(registry, dungeonDefensePatternTable()); }
