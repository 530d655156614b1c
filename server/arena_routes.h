#pragma once
#include <string>

#include "player_store.h"
#include "server_clock.h"
#include "route_table.h"

// The arena reads and writes: a new player's standing in the classic, grand and new arenas, last
// season's empty results, the formation boards kept per arena kind in the player store, and the
// new arena's matches. players must outlive routes.
struct ArenaRoutes {
    // The clock gives the daily reset the arena reads count down to.
    static bool add(RouteTable& routes, PlayerStore& players, const ServerClock& clock, std::string& error);
};
