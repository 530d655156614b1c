#pragma once
#include <cstdint>
#include <string>

#include "player_store.h"
#include "season_progress_store.h"
#include "route_table.h"
#include "server_clock.h"

// The arena reads and writes: a new player's standing in the classic, grand and new arenas, last
// season's results (reported as not shown once per season), the formation boards kept per arena
// kind in the player store, and the new arena's matches. The season's countdown runs to the UTC
// week's end by the clock, the daily reset's to the day's. players must outlive routes.
// What a player's arena kind holds: the start values (score 1000, grade 1, five free entries)
// until a match was paid or finished there.
SeasonProgressStore::ArenaStanding arenaStandingOrStart(PlayerStore& players, std::uint32_t user, std::int64_t kind);

struct ArenaRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, const ServerClock& clock, std::string& error);
};
