#pragma once
#include <vector>

#include "platform/core/ref.h"

class InfoPubDungeonTile;
class InfoWorldMap;

// One tile of an entered pub dungeon floor: the table's tile and the map record built for it.
// Both are retained, so the floor stays whole when the tables are emptied under it.
class InfoPubDungeonFloorTile : public platform::Ref {
public:
    // Either may be null.
    InfoPubDungeonFloorTile(InfoPubDungeonTile* tile, InfoWorldMap* map);
    ~InfoPubDungeonFloorTile() override;

    InfoPubDungeonTile* getTileData() const { return tile; }
    InfoWorldMap* getMapInfo() const { return map; }

private:
    InfoPubDungeonTile* tile;
    InfoWorldMap* map;
};

// One floor of the pub dungeon stage the player entered, its tiles in order. Player state: the
// entry reply builds it from the tile groups the server names.
class InfoPubDungeonFloor : public platform::Ref {
public:
    InfoPubDungeonFloor() = default;
    ~InfoPubDungeonFloor() override;

    int getFloorNum() const { return floorNum; }
    void setFloorNum(int value) { floorNum = value; }
    // The tile group index of the floor.
    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }

    // Retains the tile.
    void addTile(InfoPubDungeonFloorTile* tile);
    // Borrowed.
    const std::vector<InfoPubDungeonFloorTile*>& getTiles() const { return tiles; }
    // The first floor tile whose tile lies at (x, y), or null.
    InfoPubDungeonFloorTile* getTile(int x, int y) const;
    // The first floor tile whose tile has that number, or null.
    InfoPubDungeonFloorTile* getTile(int num) const;

private:
    int floorNum = 0;
    int idx = 0;
    std::vector<InfoPubDungeonFloorTile*> tiles;
};
