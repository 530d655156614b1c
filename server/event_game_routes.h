#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The event games, answered from the player store: the vote spends the vote item, the hand game
// and the draw board spend the game coin of the player's items, the draw board keeps its opened
// slots and the touch event its count; each ranking reward is given once. The board game and the
// raid, whose replies only their screens read, answer empty replies. players must outlive routes.
struct EventGameRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
