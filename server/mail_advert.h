#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "data_folder.h"
#include "progress_store.h"
#include "server_clock.h"
#include "table_rows.h"
#include "town_store.h"

// The mailbox's advert: a few watches a UTC day, a cool time between two, each sending the advert
// shop row's reward as a new post. The day's watches and the last watch's time are kept per player,
// so the limit and the cool time follow the server's clock; the timer kept with the player's other
// timers is written at each watch for the timer reads.
class MailAdvert {
public:
    static constexpr std::int32_t kTimer = 23;
    enum class Outcome { Granted, Cooling, UsedUp };

    MailAdvert(PlayerStore& players, const DataFolder& data, ServerClock clock)
        : players_(players),
          shop_(TableRows::load(data, "shop")),
          settings_(TableRows::load(data, "setting")),
          clock_(std::move(clock)) {}

    // As of now: the watches given today, the cool time left and the seconds to the daily reset.
    ProgressStore::Timer timer(std::uint32_t user);
    // Counts a watch and posts its reward; refused while cooling or when the day's watches are used.
    Outcome watch(std::uint32_t user, ProgressStore::Timer& now);

private:
    std::int32_t dailyLimit() const;
    std::int32_t coolTime() const;
    std::vector<TownStore::Reward> reward() const;

    PlayerStore& players_;
    TableRows shop_;
    TableRows settings_;
    ServerClock clock_;
};
