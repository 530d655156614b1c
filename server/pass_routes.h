#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The pass reads and writes: the season pass of a new player with the missions of its
// "seasonpass_mission" rows and their progress from the player store, the creature pass and the
// event passes (none runs here), the chapter pass with its rewards taken, the weekly missions, and
// the mission rewards, skips (paid in gems) and level purchases; the week runs to the UTC week's end
// by the clock. data and players must outlive routes.
struct PassRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
