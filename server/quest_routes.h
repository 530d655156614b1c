#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The quest progress (daily, weekly, monthly, achievements), answered from the player store: a finish advances each listed quest whose count reached its
// step's target and pays that step's rewards. The daily quests start again at each UTC midnight
// by the clock. data and players must outlive routes.
struct QuestRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
