#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The log-out time the client reports while it plays: kept per player, by the server's clock, for
// the offline rewards.
struct LogOutRoutes {
    // The counter kind of the last report's time; key 0.
    static constexpr const char* kLogOutTime = "log_out_time";

    static bool add(RouteTable& routes, PlayerStore& players, const ServerClock& clock, std::string& error);
};
