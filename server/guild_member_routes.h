#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// What a guild member reads and changes: the player's guild with its memo and donation waits,
// a guild's information with its notice, its members with their statistics and time away, the
// notice, grades, the master hand-over, leaving and expelling, the join type, the memo board, the
// quest accept, the donation and the dissolution. Every change is authorised by the requester of
// the header, whose guild and grade come from the store; a request for another guild or beyond
// the requester's grade gets kRefused and changes nothing. data and players must outlive routes.
struct GuildMemberRoutes {
    static constexpr std::uint8_t kDone = 0;
    static constexpr std::uint8_t kRefused = 4;
    // A write or donation already made today.
    static constexpr std::uint8_t kWaiting = 13;
    static constexpr std::uint8_t kGemsShort = 14;
    static constexpr std::size_t kNoticeLength = 100;
    static constexpr std::size_t kMemoLength = 50;

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);
};
