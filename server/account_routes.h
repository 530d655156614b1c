#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The account routes, answered from the player store: whether an account exists, its creation and
// the creation of its character. Each answers with where the account now stands.
struct AccountRoutes {
    // players must outlive the routes.
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
