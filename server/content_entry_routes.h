#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The watched-advert report, which counts a view on the advert's timer (the advert entries up to
// the "ad_free_enter" setting), and the contaminated lab's entry, free up to "lab_free_count"
// entries and then paid in gems. data and players must outlive routes.
struct ContentEntryRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
