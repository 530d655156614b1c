#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The resource read of the login, answered from the player store: the account's record and a new
// login token, which later requests carry.
struct ResourceRoutes {
    // players must outlive the routes.
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
