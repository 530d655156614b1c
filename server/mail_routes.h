#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The mail routes: the posts of the player store (a new player finds one post of gems) and their
// receiving, paid once; the older gift lists, of which the local server keeps none.
struct MailRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
