#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The routes of the world-map, timer, tutorial, event-list, timed-offer and device messages,
// answered from the player store. players must outlive routes.
struct ProgressRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
