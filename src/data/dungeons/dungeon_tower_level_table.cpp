/*
 * Describes how rows of "dungeon_tower_level" become InfoDungeonTowerLevel records in
 * towerLevelList, keyed by "level". The reward columns come from a helper that the tower stage
 * table uses as well.
 */
#include <string_view>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/dungeons/tower_reward_columns.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TowerLevel = InfoDungeonTowerLevel;

RecordTable<TowerLevel> dungeonTowerLevelTable() {
    // Built as a named local, not returned at once, because the reward columns are appended to its
    // column list, after "level".
    RecordTable<TowerLevel> table{
        .names = {"dungeon_tower_level"},
        .columns = {requiredColumn<&TowerLevel::setLevel>("level")},
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<TowerLevel>& {
            return manager.dungeons().towerLevelList;
        },
        .keyColumn = "level",
        .existing = [](GameManager& manager,
                       std::int32_t key) { return manager.dungeons().GetDungeonTowerLevel(key, false); },
    };
    appendTowerRewardColumns(table.columns);
    return table;
}

}  // namespace

GAME_TABLE(dungeon_tower_level_table) { registerTable(registry, dungeonTowerLevelTable()); }
