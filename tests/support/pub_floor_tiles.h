#pragma once
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/world/info_world_map.h"

namespace support {

// Adds to `floor` a tile at (x, y) of number `num` and field type `type`, with a world-map record of
// its own; the floor keeps both, and the tile's row is handed back for the test to shape further.
inline InfoPubDungeonTile* addPubFloorTile(InfoPubDungeonFloor* floor, int x, int y, int num, int type) {
    auto* tile = new InfoPubDungeonTile();
    tile->setX(x);
    tile->setY(y);
    tile->setNum(num);
    tile->setFType(type);
    auto* map = new InfoWorldMap();
    auto* floorTile = new InfoPubDungeonFloorTile(tile, map);
    floor->addTile(floorTile);
    floorTile->release();
    map->release();
    tile->release();
    return tile;
}

}  // namespace support
