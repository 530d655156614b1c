#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The pub routes, answered from the player store: the pub's level and counters, the card, buff and
// bonus equipment exchanges, the guests (known by the pub guest table) and their quests, the day's
// sales (one per guest until taken) and the pub dungeon's stage, entries and cleared tiles.
// data and players must outlive the routes.
struct PubRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
