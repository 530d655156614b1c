/*
 * Describes how rows of "dungeon_tower" become InfoDungeonTower records in towerList, each holding
 * a line-up of units. Rows are matched to loaded records by idx, with the fallback off so that a
 * new idx does not land on the last line-up.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TowerLineUp = InfoDungeonTower;

// The five heroes of an ordinary floor, read hero by hero.
RecordTable<TowerLineUp> dungeonTowerTable() {
    // Interleaving sets the order idx, c_idx1, c_lv1, c_e_lv1, c_r_lv1, c_idx2 and so on. Without
    // it, all c_idx columns would come before the first c_lv.
    return {
        .names = {"dungeon_tower"},
        .columns = columnsInOrder<TowerLineUp>({
            {requiredColumn<&TowerLineUp::setIdx>("idx")},
            interleaved<TowerLineUp>({
                columnFamily<&TowerLineUp::setUnitIdxOf>("c_idx%d", 1, TowerLineUp::kUnits),
                columnFamily<&TowerLineUp::setUnitLevelOf>("c_lv%d", 1, TowerLineUp::kUnits),
                columnFamily<&TowerLineUp::setUnitEvolutionLevelOf>("c_e_lv%d", 1, TowerLineUp::kUnits),
                columnFamily<&TowerLineUp::setUnitReinforceLevelOf>("c_r_lv%d", 1, TowerLineUp::kUnits),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<TowerLineUp>& {
            return manager.dungeons().towerList;
        },
        .existing = [](GameManager& manager,
                       std::int32_t key) { return manager.dungeons().GetDungeonTowerInfo(key, false); },
    };
}

}  // namespace

GAME_TABLE(dungeon_tower_table) { registerTable(registry, dungeonTowerTable()); }
