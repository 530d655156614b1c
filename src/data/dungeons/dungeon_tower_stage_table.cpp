#include <string_view>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/dungeons/tower_reward_columns.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TowerFloor = InfoDungeonTowerStage;

// A floor is known by its stage index alone; on a boss floor it names a boss, on another a
// line-up, so one index may stand for both in the two tables.
RecordTable<TowerFloor> dungeonTowerStageTable() {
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
        .keyColumn = "stage_idx",
        .existing = [](GameManager& manager,
                       std::int32_t key) { return manager.dungeons().GetDungeonTowerStage(key, false); },
    };
    appendTowerRewardColumns(table.columns);
    return table;
}

}  // namespace

GAME_TABLE(dungeon_tower_stage_table) { registerTable(registry, dungeonTowerStageTable()); }
