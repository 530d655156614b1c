#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The contaminated lab's entry, free up to "lab_free_count" entries and then paid in gems (the
// watched-advert report the advert entries count on is the shop's). data and players must
// outlive routes.
struct ContentEntryRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
