#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The GM raid's routes, answered from the player store: the local event runs day 1 until the
// clock's next midnight; the read answers the last stage of that day cleared, and a won run of the
// day's next stage raises it. players must outlive routes.
struct GmRaidRoutes {
    static constexpr std::int64_t kEventDay = 1;
    static constexpr const char* kClearedKind = "gm_raid_stage";

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
