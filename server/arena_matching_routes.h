#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The rank and grand arenas' matching and the players ranked around the player, against the
// server's own opponents ("arena_opponent": one hero a row). A matching without a nickname spends a
// free entry, else a ticket, from the server's counts; a training nickname costs nothing. players
// must outlive routes.
// One of the server's own arena players, as the new arena offers and ranks them.
struct ArenaFixturePlayer {
    std::uint32_t user = 0;
    std::string nickname;
    std::int32_t score = 0;
    std::uint8_t grade = 0;
    std::int32_t portrait = 0;
    std::string guild;
};

struct ArenaMatchingRoutes {
    // The server's own players of the data folder's "arena_opponent" rows, by opponent number.
    static std::vector<ArenaFixturePlayer> fixturePlayers(const DataFolder& data);
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
