#include "data/pub/info_pub_dungeon_floor.h"

#include "data/pub/info_pub_dungeon_tile.h"
#include "data/world/info_world_map.h"

InfoPubDungeonFloorTile::InfoPubDungeonFloorTile(InfoPubDungeonTile* tile, InfoWorldMap* map)
    : tile(tile), map(map) {
    // The tile holds its row and its map for its own life; not a request hold.
    if (tile != nullptr) tile->retain();
    if (map != nullptr) map->retain();
}

InfoPubDungeonFloorTile::~InfoPubDungeonFloorTile() {
    if (tile != nullptr) tile->release();
    if (map != nullptr) map->release();
}

InfoPubDungeonFloor::~InfoPubDungeonFloor() {
    for (InfoPubDungeonFloorTile* tile : tiles) tile->release();
}

void InfoPubDungeonFloor::addTile(InfoPubDungeonFloorTile* tile) {
    if (tile == nullptr) return;
    // `tiles` holds this reference until it is cleared; a list member, not a request hold.
    tile->retain();
    tiles.push_back(tile);
}

InfoPubDungeonFloorTile* InfoPubDungeonFloor::getTile(int x, int y) const {
    for (InfoPubDungeonFloorTile* tile : tiles) {
        const InfoPubDungeonTile* data = tile->getTileData();
        if (data != nullptr && data->getX() == x && data->getY() == y) return tile;
    }
    return nullptr;
}

InfoPubDungeonFloorTile* InfoPubDungeonFloor::getTile(int num) const {
    for (InfoPubDungeonFloorTile* tile : tiles) {
        const InfoPubDungeonTile* data = tile->getTileData();
        if (data != nullptr && data->getNum() == num) return tile;
    }
    return nullptr;
}
