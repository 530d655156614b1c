#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The fallen party's revive: free after a watched advert, else for the "hero_revive_gem" price.
// data and players must outlive the routes.
struct ReviveRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
