#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The attendance routes, answered from the player store with the rows of "attendance" and
// "attendance_first": the daily check-in pays its day once (an advert's extra check-in pays it
// again), the newcomer check-in pays its week's day once, and a local player is never a
// returning player. The local server has no day change: a check-in stays taken.
struct AttendanceRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
