#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The rewards of a cleared tile: gold and account experience per kill, priced by the kill's unit
// kind from the world's first field row, credited to the player's resource record (level-ups by
// the "account" table), and the row's drops, each rolled once a kill against its chance; goods
// and items won are kept in the player's holdings. data and players must outlive routes.
struct TileRewardRoutes {
    // The most kills one request is paid for; the rest of a longer list earns nothing.
    static constexpr std::size_t kMaxRewardedKills = 64;

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
