#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The hero window's costume try-on and costume levels, answered from the player store by the
// "character_costume" rows. A try-on lasts an hour and is given once per costume; a level costs
// item 406 by the row's price start, increase and cap. A new player's first costume read gives it
// the first costume of the start hero and some of item 406. The wear itself is a hero route.
struct CostumeRoutes {
    static constexpr int kTryOnSeconds = 3600;
    static constexpr int kStartCostumeItems = 300;

    // players must outlive the routes.
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
