#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The anniversary pull, answered from the "event_daliy_pick_probability" pool of day kPullDay,
// the "event_daliy_pick_reward" milestones and the player store: a pull spends "2years_gacha_count"
// coins ("coin_gacha_item") a draw, ten times that for ten draws, each draw by the rows' "i_per"
// and paid into the store; every draw adds one to the mileage, whose milestones are claimed in
// order. The day ends at the server clock's midnight. players must outlive routes.
struct EventPullRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);

    static constexpr int kPullDay = 1;
};
