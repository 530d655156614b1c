#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The world-map dungeon sweep and the sweep ticket. A sweep needs the dungeon cleared by the
// player (3 otherwise); it is free up to the "boss_respawn_count" setting, then costs the whole
// part of "boss_respawn_gem" + "boss_respawn_gem_increment" × paid sweeps in gems (2 when they
// fall short), or one advert counted on timer 30 and not spent yet (21 otherwise). The dungeon's
// floor rows pay their drops and experience. Ticket 1103 is taken from the items and gives the
// free sweeps back (2 without one). players must outlive routes.
struct DungeonSweepRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
