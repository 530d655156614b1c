#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The item information popup's requests: special and buff items, sales for the item's price,
// exchanges for the item's target and box openings drawn from the summon tables, all from the
// player store (items, gold and pieces; buff seconds and the shop days in the counters). data
// and players must outlive routes.
struct ItemUseRoutes {
    // The start boxes, ahead of the item read they add to. Not in the route list yet: holding
    // them from the first item read on changes what the main scenario meets before it opens one.
    static bool addStartBox(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
