/*
 * Describes how rows of "dungeon_tower_stage" become InfoDungeonTowerStage records in
 * towerStageList. The row's own columns are listed first and the shared reward columns are
 * appended before the descriptor is returned for registration.
 */
#include <cstdint>
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/dungeons/tower_reward_columns.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TowerFloor = InfoDungeonTowerStage;

RecordTable<TowerFloor> dungeonTowerStageTable() {
    // The floor number comes from the column named "order". The key is "stage_idx" alone, although
    // DungeonTables can also find a floor by level and floor number. A repeated stage index would
    // therefore always refresh the first of its rows.
    RecordTable<TowerFloor> table{
        .names = {"dungeon_tower_stage"},
        .columns =
            {
                requiredColumn<&TowerFloor::setLevel>("level"),
                requiredColumn<&TowerFloor::setFloor>("order"),
                requiredColumn<&TowerFloor::setType>("type"),
                requiredColumn<&TowerFloor::setStageIdx>("stage_idx"),
                requiredColumn<&TowerFloor::setLimitTime>("limit_time"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<TowerFloor>& {
            return manager.dungeons().towerStageList;
        },
        // A refresh rewrites the first floor of the row's stage index, whatever its kind.
        .keyColumn = "stage_idx",
        .existing = [](GameManager& manager,
                       std::int32_t key) { return manager.dungeons().GetDungeonTowerStage(key, false); },
    };
    appendTowerRewardColumns(table.columns);
    return table;
}

}  // namespace

GAME_TABLE(dungeon_tower_stage_table) { registerTable(registry, dungeonTowerStageTable()); }
