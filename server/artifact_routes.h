#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The artifact reinforcement, charged by the data folder's "character_artifact" rows: the next
// level's gold or gems, its items and the hero pieces the player picked. players must outlive
// routes.
struct ArtifactRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
