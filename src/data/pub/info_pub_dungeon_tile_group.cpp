/*
 * Releases the group's tiles and finds them by linear search, so among duplicates the earliest
 * added wins.
 */
#include "data/pub/info_pub_dungeon_tile_group.h"

#include "data/pub/info_pub_dungeon_tile.h"

InfoPubDungeonTileGroup::~InfoPubDungeonTileGroup() { clearTiles(); }

void InfoPubDungeonTileGroup::clearTiles() {
    // Gives back the references handed over through addTile; emptying the list afterwards keeps
    // the destructor from releasing them again.
    for (InfoPubDungeonTile* tile : tiles) tile->release();
    tiles.clear();
}

InfoPubDungeonTile* InfoPubDungeonTileGroup::getTile(int x, int y) const {
    for (InfoPubDungeonTile* tile : tiles) {
        if (tile->getX() == x && tile->getY() == y) return tile;
    }
    return nullptr;
}

InfoPubDungeonTile* InfoPubDungeonTileGroup::getTileByNum(int num) const {
    for (InfoPubDungeonTile* tile : tiles) {
        if (tile->getNum() == num) return tile;
    }
    return nullptr;
}
