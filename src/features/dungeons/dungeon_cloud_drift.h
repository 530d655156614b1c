#pragma once
#include <span>

#include "toolkit/node_forwards.h"

// The drifting clouds the towers' skies share: each moves right at its own pace and, once past
// the right edge, comes back in on the left at a new height and a new pace.
namespace dungeon_cloud_drift {

// A draw from the shared engine in [0, 1).
float draw();

// Moves each cloud by its speed for `dt`; one past `width` plus its own width restarts at x =
// -its width, y = draw × (height − 800) + 400 and speed draw × 11 + 1.
void drift(std::span<platform::Sprite* const> clouds, std::span<float> speeds, float dt, float width, float height);

}  // namespace dungeon_cloud_drift
