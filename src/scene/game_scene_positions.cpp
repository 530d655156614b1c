// Where the actors of a battle stand: enemy spawn points and the team's formation.
#include <array>
#include <random>

#include "platform/core/random.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

constexpr int kPositionsLabFieldType = 16;
constexpr float kPositionsLabInset = 50.0f;
constexpr float kPositionsLabJitter = 25.0f;
constexpr float kPositionsFormationStep = 75.0f;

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

platform::Vec2 GameScene::getUnitPosition(int slot) const {
    const int leaderSlot = UserInfo::getInstance().getLocalLeaderEquip();
    if (slot < 1 || slot > 5 || leaderSlot < 1 || leaderSlot > 5 || slot == leaderSlot) return {};
    static constexpr std::array<std::array<float, 2>, 4> kOffsets{{{-kPositionsFormationStep, 0.0f},
                                                                   {kPositionsFormationStep, 0.0f},
                                                                   {0.0f, -kPositionsFormationStep},
                                                                   {0.0f, kPositionsFormationStep}}};
    // The other four slots in ascending order take the four offsets.
    const int rank = slot < leaderSlot ? slot - 1 : slot - 2;
    return {kOffsets[static_cast<std::size_t>(rank)][0], kOffsets[static_cast<std::size_t>(rank)][1]};
}
