#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The run results of the buff-select event and the minimap event, answered from the player store:
// the best buff-select run and the rewards of the waves cleared, and the minimap tile's rewards (or
// the failure page's code). The claims are bounded: at most 10 waves. players must outlive routes.
struct EventRunRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
