// Where the enemies of a battle come in.
#include <random>

#include "platform/core/random.h"
#include "scene/game_scene.h"

namespace {

constexpr int kPositionsLabFieldType = 16;
constexpr float kPositionsLabInset = 50.0f;
constexpr float kPositionsLabJitter = 25.0f;

float positionsUniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(platform::Random::engine());
}

}  // namespace

platform::Vec2 GameScene::getMonsterSpawnPosition(int slot) const {
    const platform::Node* ground = getField();
    const platform::Size size = ground != nullptr ? ground->getContentSize() : platform::Size();
    if (getCurrentFieldType() == kPositionsLabFieldType && slot >= 1 && slot <= 9) {
        // Three rows top to bottom, three columns left to right, each point 50 inside the edges.
        const int column = (slot - 1) % 3;
        const int row = (slot - 1) / 3;
        const float x = kPositionsLabInset + (size.width - 2.0f * kPositionsLabInset) * 0.5f * static_cast<float>(column);
        const float y = size.height - kPositionsLabInset - (size.height - 2.0f * kPositionsLabInset) * 0.5f * static_cast<float>(row);
        return {x + positionsUniform(-kPositionsLabJitter, kPositionsLabJitter),
                y + positionsUniform(-kPositionsLabJitter, kPositionsLabJitter)};
    }
    return {positionsUniform(0.0f, size.width), positionsUniform(0.0f, size.height)};
}
