#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The rank and grand arenas' matching and the players ranked around the player, against the
// server's own opponents ("arena_opponent": one hero a row). A matching without a nickname spends a
// free entry, else a ticket, from the server's counts; a training nickname costs nothing. players
// must outlive routes.
struct ArenaMatchingRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
