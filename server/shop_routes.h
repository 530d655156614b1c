#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The shop tab's gem products: a "shop" row of price type 1 is charged its own price in gems and
// pays its rewards.
struct ShopRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
