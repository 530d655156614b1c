#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The routes of the equipment growth, storage and bag, data-chip, crafting and conversion
// messages, answered from the player store; item crafts are priced by the data folder's "making" rows. players must outlive routes.
struct EquipmentGrowthRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
