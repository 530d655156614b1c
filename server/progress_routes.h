#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The routes of the world-map, timer, tutorial, event-list, timed-offer and device messages,
// answered from the player store. A lap-time level is claimed only when the stored best lap earns
// it (below the "laptime_reward_limit_1" to "_3" settings, in seconds) and it was not received.
// players must outlive routes.
struct ProgressRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                    std::string& error);
};
