#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The quest progress (daily, weekly, monthly, achievements), answered from the player store: a finish advances each listed quest whose count reached its
// step's target and pays that step's rewards. data and players must outlive routes.
struct QuestRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
