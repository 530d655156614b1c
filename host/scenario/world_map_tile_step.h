#pragma once
#include <optional>
#include <string>

#include "platform/core/geometry.h"

namespace platform {
class Node;
}

// The world map's tile at (x, y), brought into the map's view as a finger drags the map there.
namespace WorldMapTileStep {

// "WorldMapPopup/TILE_X_Y".
std::string path(int x, int y);

// Where the finger goes next for the shown tile: a tap on its centre once that stands well inside
// the view it scrolls in (or when it scrolls in none), else a drag from `at` to `dragTo` that
// carries it toward the view's centre. A tile by the map's edge stops short of that; once a drag
// leaves it where it was, a tap inside the view is all that is left.
struct Aim {
    bool tap = false;
    // The tile's centre lies inside the view, near its edge or not.
    bool inView = false;
    platform::Vec2 at;
    platform::Vec2 dragTo;
};
Aim aim(const platform::Node& tile);

}  // namespace WorldMapTileStep
