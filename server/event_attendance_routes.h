#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The event attendance calendar of the running event 29 (or 30): two weeks of five days a player
// claims in order, one day per server day, each paying its "event_attendance_check" rows. The
// read lists the claimed days and the day open now; a claim of any other day is refused and
// changes nothing. data and players must outlive routes.
struct EventAttendanceRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                    std::string& error);
};
