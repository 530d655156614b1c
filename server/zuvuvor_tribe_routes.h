#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The creature dungeon, tile-digging and tribe tower routes, answered from the player store: the
// creature dungeon's entries of the clock's day, five slots and cleared stages; the tile-digging
// board (stage, keys used against the stage table's keys, opened and cleared tiles, hero health);
// each tribe tower's highest floor, entries and deck with the heroes' health. data and players
// must outlive routes.
struct ZuvuvorTribeRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
