/*
 * Opens a player's timed offers by going through the loaded offer rows and setting a counter for
 * each one of the given type.
 */
#include "timed_offers.h"

#include <rapidjson/document.h>

#include "counter_store.h"

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;

}  // namespace

void TimedOffers::open(std::uint32_t user, std::int64_t type) const {
    CounterStore counters(players_);
    for (const rapidjson::Value& row : offers_.rows()) {
        if (!row.IsObject() || TableRows::integer(row, "type") != type) continue;
        // The counter holds seconds: a row of 30 minutes is set to 1800.
        counters.set(user, kTimers, TableRows::integer(row, "idx"), TableRows::integer(row, "minute") * kSecondsPerMinute);
    }
}
