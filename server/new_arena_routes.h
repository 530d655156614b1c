#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The new arena's hub: the player's standing with the five opponents offered, this season's
// ranking, and the opponent refresh, free once and then paid from the player's gems at a price
// that rises with each refresh, up to the daily count of the settings; the season runs to the UTC
// week's end by the clock. The opponents are the server's own ("arena_opponent"), offered in an
// order that turns with each refresh. players must outlive routes.
struct NewArenaRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
