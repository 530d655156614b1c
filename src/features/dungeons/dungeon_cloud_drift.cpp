/*
 * Steps a sky's clouds to the right and recycles those that have left the view.
 */
#include "features/dungeons/dungeon_cloud_drift.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/random.h"
#include "platform/scene/sprite.h"

namespace dungeon_cloud_drift {

// The engine's topmost values round up to 1 in a float; the draw stays below it.
float draw() {
    const float scaled = static_cast<float>(static_cast<double>(platform::Random::engine()()) * 0x1p-32);
    return std::min(scaled, std::nextafter(1.0f, 0.0f));
}

void drift(std::span<platform::Sprite* const> clouds, std::span<float> speeds, float dt, float width, float height) {
    // Stops at the shorter span; a null cloud is skipped and its speed left alone.
    for (std::size_t i = 0; i < clouds.size() && i < speeds.size(); ++i) {
        platform::Sprite* cloud = clouds[i];
        if (cloud == nullptr) continue;
        float& speed = speeds[i];
        cloud->setPositionX(cloud->getPositionX() + speed * dt);
        const float own = cloud->getContentSize().width;
        if (cloud->getPositionX() <= width + own) continue;
        speed = draw() * 11.0f + 1.0f;
        // With a height of 1280, y falls from 400 up to just under 880, and the new speed from 1
        // up to just under 12.
        cloud->setPosition(-own, draw() * (height - 800.0f) + 400.0f);
    }
}

}  // namespace dungeon_cloud_drift
