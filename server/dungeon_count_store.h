#pragma once
#include <cstdint>

#include "player_store.h"

// The day's entry counts of the dungeon contents other than the world-map dungeons (1 egg,
// 2 carrot, 3 relic defence, 4 monster park, 5 advert sweeps), kept in the player store.
namespace dungeon_counts {

constexpr std::int64_t kEggContent = 1;
constexpr std::int64_t kCarrotContent = 2;
constexpr std::int64_t kRelicDefenceContent = 3;

struct DungeonCountRow {
    std::int32_t freeUsed = 0;
    std::int32_t paidMade = 0;
};

// Zeros for a content the player never entered.
DungeonCountRow storedCounts(PlayerStore& players, std::uint32_t user, std::int64_t content);
bool storeCounts(PlayerStore& players, std::uint32_t user, std::int64_t content, const DungeonCountRow& counts);

}  // namespace dungeon_counts
