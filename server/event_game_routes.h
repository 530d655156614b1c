#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The event games, answered from the player store: the vote spends the vote item, the draw board
// spends the game coin of the player's items, the draw board keeps its opened
// slots and the touch event its count; each ranking reward is given once; the raid's ranking ranks
// the raid items spent (event_raid_routes.h). players must outlive routes.
struct EventGameRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
    // The town tree of the tree event: each touch counts once and gives kTreeGoldPerTouch gold, up
    // to the "event_tree_reward_limit" setting (none without it), after which it answers 129.
    static bool addTreeTouch(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);

    static constexpr int kTreeGoldPerTouch = 100;
};
