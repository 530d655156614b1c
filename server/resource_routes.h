#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The resource read of the login, answered from the player store: the account's record and a new
// login token, which later requests carry. A new account stands on the world tile of the town the
// server's own setting "start_town_idx" names (table "server_setting"); without that setting or
// that town's tile it keeps the store's start values.
struct ResourceRoutes {
    // players must outlive the routes.
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
