#pragma once
#include "platform/core/ref.h"

namespace platform {
class Node;
class Sprite;
}  // namespace platform

// One cell of the minimap's 5 by 5 tile view. Its sprite is added to the parent given; the tile
// number is that of the world map's 70 by 50 tiles (column x 50 + row) or of a dungeon's 8 by
// 10 tiles (column x 10 + row), -1 for an empty cell.
class MiniMapTile : public platform::Ref {
public:
    explicit MiniMapTile(platform::Node* parent);
    ~MiniMapTile() override;
    MiniMapTile(const MiniMapTile&) = delete;
    MiniMapTile& operator=(const MiniMapTile&) = delete;

    void setTileInfo(int tileNumber);
    int getTileNumber() const { return tileNumber; }
    platform::Sprite* getSprite() const { return sprite; }

private:
    platform::Sprite* sprite = nullptr;
    int tileNumber = -1;
};
