#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The reads of the player's equipment pieces, locks, item counts and recipe progress, answered
// from the player store.
struct EquipmentRoutes {
    // players must outlive the routes.
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
