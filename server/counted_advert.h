#pragma once
#include <cstdint>
#include <string_view>

#include "counter_store.h"
#include "progress_store.h"

// What an advert grant spends: an advert of the timer counted (its use count moved on) since the
// last grant, whose use count is kept under the kind and key.
namespace counted_advert {

// The pick-up hero, zuvuvor and data-chip summons' advert timers: the advert route counts them,
// the summon spends them.
inline constexpr std::int32_t kPickupSummon = 27;
inline constexpr std::int32_t kZuvuvorSummon = 28;
inline constexpr std::int32_t kDataChipSummon = 29;

// False, keeping nothing, when no advert was counted since the last grant.
bool take(ProgressStore& progress, CounterStore& counters, std::uint32_t user, std::int32_t timer,
          std::string_view kind, std::int64_t key);

}  // namespace counted_advert
