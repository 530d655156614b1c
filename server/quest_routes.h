#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The reads of the quest progress (daily, weekly, monthly, achievements) and of the world-map
// dungeons' entries, answered from the player store. players must outlive routes.
struct QuestRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
