#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The running and the upcoming events of each player, answered from the player store: the
// seconds each event type still runs, with the index of its row in the "event" table. The server's
// own "standing_event" rows (event type, seconds) run for every player unless the player's store
// times that type itself. Asked without a path part, the query string names the player.
struct EventListRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
