#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The mail routes: the posts of the player store (a new player finds a post of gems and the posts
// of the server's "start_post" table) and their receiving, paid once; the older gift lists, of
// which the local server keeps none.
struct MailRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
