#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The minimap event (38, whose row is the event list's screen 22), answered from
// "event_minimap_tile", "event_minimap_reward" and the player store: the board is the first 35 tile
// rows in table order with the player's cleared tiles, the main reward is chosen among the type-0 reward rows, and the time left is the standing
// event's. players must outlive routes.
struct EventMinimapRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
