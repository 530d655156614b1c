#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The tower ticket's counter: one daily clear reward each, taken by the tower's claim.
inline constexpr const char* kTowerTicketKind = "dungeon_tower_ticket";

// The tower and the contaminated lab runs: the tower's read, level choice, floor clear and daily
// clear reward, from the level and floor the player store keeps, and the lab's finish and practice
// reports, keeping each boss's best run. data and players must outlive the routes.
struct DungeonRunRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
