#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The town shop and trade routes, answered from the player store with the rows of "town_shop",
// "town_total_shop", "character_costume" and "guild_shop": the shops' lines (a line bought stays
// sold out until its shop is refreshed), the refreshes and purchases paid from the player's gems
// and items, the guild shop, the monthly cards (see monthly_card_routes.h) and the exchange
// counters, of which a local player has none. The cards' days turn by clock. data and players must
// outlive routes.
struct TownShopRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
