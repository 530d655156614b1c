#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The three summon reads and summons: a summon charges its price from its summon row in gems
// from the player store. data and players must outlive routes.
struct SummonRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
