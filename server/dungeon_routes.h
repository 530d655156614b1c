#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The dungeon reads and writes, answered from the player store: the world-map dungeons' entries
// and kills, the entry counts of the pet dungeons, the relic defence and the monster park; the
// contents the store keeps nothing of yet (tower, event dungeon, rankings, lab, GM raid) answer
// a new player's zeros. players must outlive routes.
struct DungeonRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
