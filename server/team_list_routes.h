#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The reads of a player's saved teams and of the team each content uses, the change of that
// choice, and the save and read of the teams' equipment and supporter-skill texts. Texts are
// stored as sent.
struct TeamListRoutes {
    // players must outlive the routes.
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
