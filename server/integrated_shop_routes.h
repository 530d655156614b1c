#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The integrated shop's routes, answered from the player store with the goods of the server's
// "integrated_shop" rows (per category, slots from 0): the read with the player's resets and the
// seconds to the next regeneration, the purchase of several slots at once paid in gold and gems,
// and the free, gem and advert resets, which the server counts itself. data and players must
// outlive routes.
struct IntegratedShopRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
