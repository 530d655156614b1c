#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The pet and creature routes, answered from the player store: the list reads, the creatures'
// evolution, levels, passives and seals, the pets' grade, the teams' battle power and the team
// another player fights a content with. A change the store cannot make is answered with a failure
// result and changes nothing.
struct CreatureRoutes {
    // players must outlive the routes.
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
