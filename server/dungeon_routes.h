#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The dungeon reads and writes, answered from the player store: the world-map dungeons' entries
// and kills and the relic defence's clears (the pet dungeons and the monster park have routes of
// their own); the
// contents the store keeps nothing of yet (tower, event dungeon, rankings, lab, GM raid) answer
// a new player's zeros. A paid entry is charged by the "setting" rows' prices (2 when the gems fall
// short) and an advert entry needs a counted advert (21 otherwise). players must outlive routes.
struct DungeonRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // The dungeons a new player starts with, from the server's "start_dungeon" rows (dungeon,
    // state, cleared, floors), written once ahead of the player's first dungeon list read.
    static bool addStartDungeons(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                 std::string& error);
};
