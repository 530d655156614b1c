#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The monster park: the read of its progress (the next floor to play) and entry counts, and its
// clears. A fought run pays items 257 to 259 for its kills and totems and, when the player's
// totems stand, opens the next floor; a sweep repeats the highest floor reached, free while
// "monster_dungeon_respawn_count" lasts, then for "monster_dungeon_respawn_gem" plus
// "monster_dungeon_respawn_increment" per paid use (2 when the gems fall short), and draws one of
// each item by the floor's "per_low", "per_middle" and "per_high" chances.
struct MonsterParkRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
