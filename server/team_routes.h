#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The team routes, answered from the player store: one member of a team changed at a time, the
// reads of one member list, supporter skills and team names. A change the store cannot place is
// answered with a failure result and changes nothing.
struct TeamRoutes {
    // players must outlive the routes.
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
