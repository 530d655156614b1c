#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The ruins expedition, answered from the player store: the plates completed and the remaining HP
// of each boss plate's boss. A battle is taken only on a plate the path makes playable (the first
// plate, or one that a completed plate leads to); a won plate is completed, a lost boss plate keeps
// the HP sent. players must outlive routes.
struct EventRuinsRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
