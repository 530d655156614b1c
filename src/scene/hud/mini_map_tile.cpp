#include "scene/hud/mini_map_tile.h"

#include "platform/scene/sprite.h"

namespace {

constexpr float kTileSize = 40.0f;

}  // namespace

MiniMapTile::MiniMapTile(platform::Node* parent) {
    sprite = platform::Sprite::create();
    sprite->setContentSize(platform::Size(kTileSize, kTileSize));
    sprite->retain();
    if (parent != nullptr) parent->addChild(sprite);
}

MiniMapTile::~MiniMapTile() { sprite->release(); }

void MiniMapTile::setTileInfo(int tileNumber) {
    this->tileNumber = tileNumber < 0 ? -1 : tileNumber;
    sprite->setVisible(this->tileNumber >= 0);
}
