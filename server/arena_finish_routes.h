#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The ends of arena matches: each kind's finish moves the player's stored standing (score, grade
// from the "arena" table and records) and answers it. players must outlive routes.
struct ArenaFinishRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
