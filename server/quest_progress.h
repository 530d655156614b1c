#pragma once
#include <cstdint>

#include "player_store.h"

// The step and count a player has reached in each quest, by family (0 daily, 1 weekly, 2 monthly,
// 3 achievements). The quest routes pay and read them; the field's kill rewards count toward the
// kill achievement, as the game counts it on the device. Safe from any thread.
namespace quest_progress {

inline constexpr int kDailyFamily = 0;
inline constexpr int kAchievementFamily = 3;
// The achievement of monsters defeated on the field.
inline constexpr std::int64_t kKillAchievement = 1;

struct Stored {
    std::int64_t step = 1;
    std::int64_t count = 0;
};

// Step 1 and count 0 for a quest the player has not touched.
Stored find(PlayerStore& players, std::uint32_t user, int family, std::int64_t quest);
bool store(PlayerStore& players, std::uint32_t user, int family, std::int64_t quest, const Stored& progress);
// Adds to the count and keeps the step.
bool addCount(PlayerStore& players, std::uint32_t user, int family, std::int64_t quest, std::int64_t amount);
// The daily quests start again each day: the first call of a new day (a day number, as
// server_clock::dayOf counts them) forgets the player's daily steps and counts of an earlier day;
// the first call ever keeps what the store holds as today's.
bool startDay(PlayerStore& players, std::uint32_t user, std::int64_t day);

}  // namespace quest_progress
