#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The event reward and quest routes: the quests of the hero growth diary and the bingo from the
// "event_quest" rows, the tree decorations from theirs, the rewards taken and the coupons redeemed
// from the player store, and a new player's zeros for the rest. data and players must outlive
// routes.
struct EventRewardRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
