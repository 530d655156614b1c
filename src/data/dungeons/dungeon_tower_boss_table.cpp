/*
 * Describes how rows of "dungeon_tower_boss" become InfoDungeonTowerBoss records in towerBossList.
 * Each column is paired with one setter, and the descriptor is registered through GAME_TABLE. A
 * loaded record is found again through GetDungeonTowerBoss, the same lookup the rest of the
 * program can use.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TowerBoss = InfoDungeonTowerBoss;

RecordTable<TowerBoss> dungeonTowerBossTable() {
    // The false in the lookup matters: with the fallback on, an idx not yet in the table would
    // resolve to the last boss and its data would be replaced.
    return {
        .names = {"dungeon_tower_boss"},
        .columns =
            {
                requiredColumn<&TowerBoss::setIdx>("idx"),
                requiredColumn<&TowerBoss::setCIdx>("c_idx"),
                requiredColumn<&TowerBoss::setCLv>("c_lv"),
                requiredColumn<&TowerBoss::setCElv>("c_elv"),
                requiredColumn<&TowerBoss::setCRlv>("c_rlv"),
                requiredColumn<&TowerBoss::setCSize>("c_size"),
                requiredColumn<&TowerBoss::setCHpProb>("c_hp_prob"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<TowerBoss>& {
            return manager.dungeons().towerBossList;
        },
        .existing = [](GameManager& manager,
                       std::int32_t key) { return manager.dungeons().GetDungeonTowerBoss(key, false); },
    };
}

}  // namespace

GAME_TABLE(dungeon_tower_boss_table) { registerTable(registry, dungeonTowerBossTable()); }
