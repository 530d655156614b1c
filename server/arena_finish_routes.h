#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The ends of arena matches and the next opponents of the ranked and grand arenas: each kind's
// finish moves the player's stored standing (score, grade from the "arena" table, tickets and
// records) and answers it; the matching answers a bot opponent. players must outlive routes.
struct ArenaFinishRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
