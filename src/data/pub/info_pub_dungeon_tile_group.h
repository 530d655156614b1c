#pragma once
#include <vector>

#include "platform/core/ref.h"

class InfoPubDungeonTile;

// The tiles of one (type, index) of "piru_pub_dungeon_info", in row order; the server names the
// groups that make up each floor of a stage.
class InfoPubDungeonTileGroup : public platform::Ref {
public:
    InfoPubDungeonTileGroup() = default;
    ~InfoPubDungeonTileGroup() override;

    int getType() const { return type; }
    void setType(int value) { type = value; }
    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }

    // Borrowed.
    const std::vector<InfoPubDungeonTile*>& getTiles() const { return tiles; }
    // Takes over the caller's reference.
    void addTile(InfoPubDungeonTile* tile) { tiles.push_back(tile); }
    void clearTiles();
    // The first tile at that position, or null.
    InfoPubDungeonTile* getTile(int x, int y) const;
    // The first tile of that number, or null.
    InfoPubDungeonTile* getTileByNum(int num) const;

private:
    int type = 0;
    int idx = 0;
    std::vector<InfoPubDungeonTile*> tiles;
};
