#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The pub routes, answered from the player store: the pub's level and counters, the card, buff and
// bonus equipment exchanges, the guests (known by the pub guest table) and their quests, the day's
// sales (one per guest until taken) and the pub dungeon's stage, entries and cleared tiles.
// The contributions to the pub (items, the rewarded-ad investment and the level-up items) come
// with their own routes. data and players must outlive the routes.
struct PubRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                    std::string& error);
    // The card trade, the buff and the bonus equipment, whose counts and prices the server checks.
    static bool addExchanges(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                             std::string& error);
    static bool addContributions(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                                 std::string& error);
};
