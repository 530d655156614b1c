#pragma once
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class MapTileLook;

// One cell of the HUD's 5 by 5 mini map: a copy of the look of one world-map or dungeon-map tile.
// The node is centred on its cell; its skeletons go to the parent it was built on, so that they
// are not scaled or clipped with the ground.
class MiniMapTile : public platform::Node {
public:
    // Adds itself to the parent and builds its sprites at once; the caller holds one reference.
    explicit MiniMapTile(platform::Node* parent);
    const char* getTypeName() const override { return "MiniMapTile"; }

    // Null for a position outside the map.
    void setTileInfo(const MapTileLook* tile);

    platform::Sprite* getGround() const { return ground; }
    platform::Sprite* getFog() const { return fog; }
    platform::Sprite* getIcon() const { return icon; }
    platform::Sprite* getMark() const { return mark; }
    platform::Sprite* getLapRewardBox() const { return lapRewardBox; }
    platform::SkeletonAnimation* getBossSkeleton() const { return bossSkeleton; }
    platform::SkeletonAnimation* getEliteSkeleton() const { return eliteSkeleton; }

private:
    void initUI();
    void clearSkeletons();

    platform::Node* parentNode = nullptr;
    platform::Sprite* ground = nullptr;
    platform::Sprite* fog = nullptr;
    platform::Sprite* icon = nullptr;
    platform::Sprite* mark = nullptr;
    platform::Sprite* lapRewardBox = nullptr;
    platform::SkeletonAnimation* bossSkeleton = nullptr;
    platform::SkeletonAnimation* eliteSkeleton = nullptr;
};
