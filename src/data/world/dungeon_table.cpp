#include "data/game_manager.h"
#include "data/loading/gathered_table.h"
#include "data/world/field_columns.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"

namespace {

std::vector<Column<InfoWorldMap>> dungeonFloorColumns() {
    using Floor = InfoWorldMap;
    std::vector<Column<Floor>> columns{
        requiredColumn<&Floor::setDungeonIdx>("idx"),
        requiredColumn<&Floor::setFloorNum>("num"),
        requiredColumn<&Floor::setNameKey>("_name"),
        requiredColumn<&Floor::setX>("x"),
        requiredColumn<&Floor::setY>("y"),
        requiredColumn<&Floor::setObjNum>("obj_num"),
        requiredColumn<&Floor::setTileNum>("tile_num"),
        nullableColumn<&Floor::setFieldType>("f_type"),
        nullableColumn<&Floor::setFieldIdx>("f_idx"),
    };
    field_columns::appendMonstersAndDrops(columns);
    field_columns::appendEquipDropAndLevels(columns);
    return columns;
}

// One dungeon per "idx", one floor per row in row order; every row writes the dungeon's name, so
// the last one stays. A refresh rewrites the floor at the row's position in place, keeping the
// player's kills on it, and adds a floor for a position the dungeon lacks.
GatheredTable<InfoDungeon, InfoWorldMap, RecordMap<InfoDungeon>> dungeonTable() {
    return {
        .names = {"dungeon"},
        .parentColumns =
            {
                requiredColumn<&InfoDungeon::setIdx>("idx"),
                requiredColumn<&InfoDungeon::setNameKey>("_name"),
            },
        .childColumns = dungeonFloorColumns(),
        .table = [](GameManager& manager, std::string_view) -> RecordMap<InfoDungeon>& {
            return manager.world().dungeonMap;
        },
        .add = [](InfoDungeon& dungeon, InfoWorldMap* floor) { dungeon.addFloor(floor); },
        .clearChildren = [](InfoDungeon& dungeon) { dungeon.clearFloors(); },
        .findChild = [](const InfoDungeon& dungeon, const JsonRow& row) -> InfoWorldMap* {
            return dungeon.getMapInfo(record_table_detail::intColumn(row, "x"),
                                      record_table_detail::intColumn(row, "y"));
        },
        .parentFromEveryRow = true,
        // The floor's monsters to kill: the rows of its monster pattern.
        .finishChild =
            [](InfoWorldMap& floor) {
                floor.setKillMax(
                    GameManager::getInstance().world().CountWorldMapPattern(floor.getFieldIdx()));
            },
    };
}

}  // namespace

GAME_TABLE(dungeon_table) { registerTable(registry, dungeonTable()); }
