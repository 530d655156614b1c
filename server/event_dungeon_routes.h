#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The event dungeons, answered from the player store: the ancient boss's best level and damage and
// its level rewards, the Halloween stages' best waves and rewards,
// the legend hero quests of event 58 of the "event_quest" table with their rewards, and the
// mirror map's keys, cleared and opened tiles and rewards per level. Each ranking reward is given
// once. players must outlive routes.
struct EventDungeonRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
