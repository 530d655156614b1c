#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The player's heroes, costumes, star grades and portraits, and one hero of another player,
// answered from the player store. Growth costs nothing on the local server.
struct HeroRoutes {
    // players must outlive the routes.
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
