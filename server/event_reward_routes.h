#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The event reward and quest routes: the quests of the hero growth diary from the
// "event_quest" rows, the tree decorations from theirs (each decorated once, paid in its item, its
// rewards mailed), the buff-select ranking from the players' best waves and times, the rewards
// taken and the coupons redeemed from the player store, and a new player's zeros for the rest.
// data and players must outlive routes.
struct EventRewardRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // A new player's first items of the tree decoration, ahead of the item read.
    static bool addStartTreeItems(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
