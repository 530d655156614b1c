#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The item information popup's requests: special and buff items, sales for the item's price,
// exchanges for the item's target and box openings drawn from the summon tables, all from the
// player store (items, gold and pieces; buff seconds and the shop days in the counters). A new
// player gets three of the first box once. data and players must outlive routes.
struct ItemUseRoutes {
    // The start boxes, ahead of the item read they add to.
    static bool addStartBox(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
