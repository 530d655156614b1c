/*
 * Turns a timer's running use count into one-time grants by comparing it with the count kept at
 * the last grant.
 */
#include "counted_advert.h"

#include <optional>

namespace counted_advert {

bool take(ProgressStore& progress, CounterStore& counters, std::uint32_t user, std::int32_t timer,
          std::string_view kind, std::int64_t key) {
    const std::optional<ProgressStore::Timer> counted = progress.timer(user, timer);
    const std::int64_t seen = counters.value(user, kind, key);
    // Kept 3 and counted 4 passes and keeps 4; the next call is refused.
    if (!counted || counted->useCount <= 0 || counted->useCount == seen) return false;
    return counters.set(user, kind, key, counted->useCount);
}

}  // namespace counted_advert
