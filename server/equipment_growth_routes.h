#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The routes of the equipment growth, storage and bag, data-chip, crafting and conversion
// messages, answered from the player store. players must outlive routes.
struct EquipmentGrowthRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
