#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The relic defence's entry read and its sweep, from the player store: the next floor of each
// weekday (a won battle on that weekday's floor opens the one after it), the day's sweep counts
// and today's weekday by the server's clock. A sweep clears again a floor already won on today's
// weekday: free up to "def_dungeon_respawn_count" a day, then for the gems that
// "def_dungeon_respawn_gem" and "def_dungeon_respawn_increment" price. A new player starts with the
// floors the server's "start_relic_floor" rows name won. players must outlive routes.
struct RelicDefenceRoutes {
    static constexpr const char* kFloorKind = "relic_defence_floor";

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
    // The weekday (1 Monday to 7) of a server time.
    static int weekdayOf(std::int64_t seconds);
    // Whether the player may fight the weekday's floor: one already won or the next one to play.
    static bool playable(PlayerStore& players, std::uint32_t user, std::int64_t weekday, std::int64_t floor);
    // A battle won on the weekday's floor opens the next one; lower floors change nothing.
    static bool recordWin(PlayerStore& players, std::uint32_t user, std::int64_t weekday, std::int64_t floor);
};
