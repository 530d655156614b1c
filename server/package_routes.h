#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The package shop and the limited shop, answered from the player store: the bought counts of
// packages and limited rows, the purchase-reward count and the custom packages' choices. A
// limited row is paid in gems, or with item 401 for price type 3, up to its "sell_count"; the
// package week is fixed.
struct PackageRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
