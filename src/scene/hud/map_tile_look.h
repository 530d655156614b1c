#pragma once
#include "toolkit/node_forwards.h"

class InfoCharacter;
class InfoWorldMap;

// What the HUD's mini map copies of one tile of the world map or of a dungeon map. The map's
// tiles live in a higher layer; they show themselves to the HUD through this.
class MapTileLook {
public:
    // A looping figure on a tile and the character it shows.
    struct Figure {
        platform::SkeletonAnimation* skeleton = nullptr;
        const InfoCharacter* character = nullptr;
    };

    virtual ~MapTileLook() = default;
    // Dungeon-map tiles are large.
    virtual bool isLarge() const = 0;
    virtual InfoWorldMap* getRecord() const = 0;
    // Each may be null where the tile has not built it.
    virtual platform::Sprite* getGround() const = 0;
    virtual platform::Sprite* getFog() const = 0;
    virtual platform::Sprite* getFieldIcon() const = 0;
    virtual platform::Sprite* getMark() const = 0;
    virtual Figure getBossFigure() const = 0;
    virtual Figure getEliteFigure() const = 0;
};

// A field's lap-reward box shows while it takes part in best lap times, not every tier's reward
// is taken and lap times are open (content lock 60).
bool showsLapRewardBox(const InfoWorldMap& field);
