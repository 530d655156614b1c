#pragma once
#include <string>

#include "route_table.h"

// The season top lists of the pet dungeons and the unlucky event, which this server ranks nobody
// in yet: each answers read with an empty list.
struct RankingRoutes {
    static bool add(RouteTable& routes, std::string& error);
};
