#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The tower and the contaminated lab runs: the tower's read and floor clear, from the floor the
// player store keeps, and the lab's finish and practice reports, keeping each boss's best run.
// data and players must outlive the routes.
struct DungeonRunRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
