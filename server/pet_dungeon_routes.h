#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The egg and carrot dungeons: the read of both entry counts with each dungeon's best record and
// what its sweep pays, the season's seconds left (to the end of the UTC week), and the clears. A
// fought run counts an entry and keeps a higher record; a sweep of a kept record is free while
// the free uses last ("pet_dungeon_respawn_count"), then charged "pet_dungeon_respawn_gem" plus
// "pet_dungeon_respawn_increment" per paid use, and answers 2 when no use can be had. A new player
// starts with the records of the server's "start_pet_dungeon" rows (kind, best, sweep).
struct PetDungeonRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
