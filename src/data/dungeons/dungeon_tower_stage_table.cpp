#include <string_view>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/dungeons/tower_reward_columns.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TowerFloor = InfoDungeonTowerStage;

// A boss floor's stage index names a boss, another floor's a line-up, so one index may stand for a
// floor of each kind: a refresh rewrites the first floor of the row's index and kind.
bool sameTowerFloor(const TowerFloor& floor, const JsonRow& row) {
    using record_table_detail::intColumn;
    return floor.getStageIdx() == intColumn(row, "stage_idx") &&
           floor.isBossFloor() == (intColumn(row, "type") == TowerFloor::kBossFloor);
}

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
        .sameRow = sameTowerFloor,
    };
    appendTowerRewardColumns(table.columns);
    return table;
}

}  // namespace

GAME_TABLE(dungeon_tower_stage_table) { registerTable(registry, dungeonTowerStageTable()); }
