#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The guild's daily attendance, the master's emblem and name changes and the dismissal of an
// absent master. The requester of the header is checked against the store's membership: another
// guild, a missing right or a short purse changes nothing. data and players must outlive routes.
struct GuildEntryRoutes {
    static constexpr std::uint8_t kDone = 0;
    static constexpr std::uint8_t kRefused = 4;
    // Today's attendance was taken already.
    static constexpr std::uint8_t kAttended = 13;
    // The emblem and name changes answer 127 when done, else one of these.
    static constexpr std::int32_t kEditDone = 127;
    static constexpr std::int32_t kEditBadValue = 8;
    static constexpr std::int32_t kEditPointsShort = 14;
    static constexpr std::int32_t kEditNameTaken = 60;
    static constexpr std::int32_t kEditNotMaster = 72;
    static constexpr std::int32_t kEditBadName = 107;

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
