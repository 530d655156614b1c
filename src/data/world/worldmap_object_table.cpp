/*
 * Describes how rows of the "worldmap_object" table become InfoWorldMapObject records in the
 * world's object list, and registers that description under GAME_TABLE. The descriptor pairs
 * columns with setters and hands over the accessors for the key and the number, by which a row is
 * matched to its record.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/world/info_world_map_object.h"
#include "data/world/world_tables.h"

namespace {

// Rows are numbered per object set in file order; a refresh rewrites the object of the same set
// and number.
RecordTable<InfoWorldMapObject> worldmapObjectTable() {
    using Object = InfoWorldMapObject;
    return {
        .names = {"worldmap_object"},
        .columns =
            {
                requiredColumn<&Object::setIdx>("idx"),
                requiredColumn<&Object::setRes>("res"),
                requiredColumn<&Object::setObj>("obj"),
                requiredColumn<&Object::setFix>("fix"),
                requiredColumn<&Object::setBuilding>("building"),
                requiredColumn<&Object::setX>("x"),
                requiredColumn<&Object::setY>("y"),
                requiredColumn<&Object::setZ>("z"),
                requiredColumn<&Object::setType>("type"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Object>& {
            // The table name and the number passed in are ignored: the descriptor has a single
            // name and a single list to fill.
            return manager.world().worldMapObjectList;
        },
        .keyOf = &Object::getIdx,
        .setNumber = &Object::setNum,
        .numberOf = &Object::getNum,
    };
}

}  // namespace

GAME_TABLE(worldmap_object_table) { registerTable(registry, worldmapObjectTable()); }
