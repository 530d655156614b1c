#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// A member's investment of goods, items, hero and pet pieces or grade-3 and grade-4 pieces in
// guild points, at the "guild_invest" rates and the investment settings, up to the day's limit.
// Every entry is checked against what the store holds for the requester; one that fails refuses
// the whole request and nothing is taken. data and players must outlive routes.
struct GuildInvestRoutes {
    static constexpr std::uint8_t kDone = 0;
    static constexpr std::uint8_t kRefused = 4;
    // The points would pass the day's limit.
    static constexpr std::uint8_t kDayFull = 9;
    // More entries than one request may carry.
    static constexpr std::size_t kMostEntries = 100;

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
