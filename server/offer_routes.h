#pragma once
#include <string>

#include "player_store.h"
#include "route_table.h"

// The routes of the timed-offer reads. players must outlive routes.
struct OfferRoutes {
    static bool add(RouteTable& routes, PlayerStore& players, std::string& error);
};
