#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The town exchange's trades and the class lab, answered from the player store: the day's trade
// and advert counters (turned at UTC midnight by the server's clock), the hero-piece, gold and
// creature trades priced by the settings (free trades first, then gems rising a step each), and
// the job-skill levels of both lists with their reads, the second list's stars counted from the
// class's heroes. data and players must outlive routes.
struct TownTradeRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
