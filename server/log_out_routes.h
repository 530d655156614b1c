#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The log-out time the client reports while it plays: kept per player for the offline rewards.
struct LogOutRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
