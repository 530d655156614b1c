#pragma once
#include <cstdint>

#include "counter_store.h"
#include "server_clock.h"

// The pub's values a player keeps in the counter store's "pub" area, shared by the pub's reads
// and its contributions. Items 0 to 7 follow the pub read's fields.
namespace pub_values {

constexpr const char* kArea = "pub";
constexpr std::int64_t kLevel = 0;
constexpr std::int64_t kExp = 1;
constexpr std::int64_t kLevelUpItems = 2;
constexpr std::int64_t kDayContribute = 3;
constexpr std::int64_t kContributed = 4;
// The second from which the next rewarded-ad investment is open.
constexpr std::int64_t kAdvertReadyAt = 5;
constexpr std::int64_t kQuestCount = 7;
// Marks the day's sales taken.
constexpr std::int64_t kSalesTaken = 8;
// The day the day's contribution was counted on.
constexpr std::int64_t kContributeDay = 9;

inline std::int64_t level(CounterStore& values, std::uint32_t user) { return values.value(user, kArea, kLevel, 1); }

// The pub EXP invested today: what was counted on another day counts for nothing.
inline std::int64_t dayContribute(CounterStore& values, std::uint32_t user, std::int64_t now) {
    if (values.value(user, kArea, kContributeDay, -1) != server_clock::dayOf(now)) return 0;
    return values.value(user, kArea, kDayContribute);
}

inline std::int32_t advertWait(CounterStore& values, std::uint32_t user, std::int64_t now) {
    const std::int64_t left = values.value(user, kArea, kAdvertReadyAt) - now;
    return left > 0 ? static_cast<std::int32_t>(left) : 0;
}

}  // namespace pub_values
