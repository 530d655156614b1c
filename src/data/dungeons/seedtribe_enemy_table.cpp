/*
 * Tells the table loader how to turn rows of "seedtribe_enemy" into InfoTribeTowerEnemy records.
 * The function builds a descriptor with the table's name, refresh rules, columns and target list,
 * and the GAME_TABLE block at the end hands it to the registry.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TribeEnemies = InfoTribeTowerEnemy;

// Each monster is read with its count: m1, c1, m2, c2 and so on. Always new rows, emptied first
// in a refresh.
RecordTable<TribeEnemies> seedtribeEnemyTable() {
    // Both families run from 1 to kMonsters, so a monster column is matched by a count column of
    // the same number: m3 is followed by c3. The two ranges have to stay equal for the pairs to
    // line up.
    return {
        .names = {"seedtribe_enemy"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns = columnsInOrder<TribeEnemies>({
            {
                requiredColumn<&TribeEnemies::setIdx>("idx"),
                requiredColumn<&TribeEnemies::setLevel>("level"),
                requiredColumn<&TribeEnemies::setELevel>("e_level"),
                requiredColumn<&TribeEnemies::setRLevel>("r_level"),
            },
            interleaved<TribeEnemies>({
                columnFamily<&TribeEnemies::setMonsterOf>("m%d", 1, TribeEnemies::kMonsters),
                columnFamily<&TribeEnemies::setMonsterCountOf>("c%d", 1, TribeEnemies::kMonsters),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<TribeEnemies>& {
            return manager.dungeons().tribeTowerEnemyList;
        },
    };
}

}  // namespace

GAME_TABLE(seedtribe_enemy_table) { registerTable(registry, seedtribeEnemyTable()); }
