#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// A player without a guild founds one or browses guilds: the founding, checked again here against
// the name rule, the "check_string" words, the names taken, the re-join wait and the
// "guild_price_make" gold; the recommended guilds (those with room), the search by name, and the
// withdrawal of the player's own pending application. data and players must outlive routes.
struct GuildFoundRoutes {
    // Refusal codes of the founding, as the guild result toasts show them.
    static constexpr std::uint8_t kFounded = 0;
    static constexpr std::uint8_t kNameRefused = 1;
    static constexpr std::uint8_t kNameTaken = 2;
    static constexpr std::uint8_t kNotAllowed = 4;
    static constexpr std::uint8_t kGoldShort = 7;
    static constexpr std::uint8_t kNoApplication = 3;
    // The join's answers: the guild let the player in at once, or has no room.
    static constexpr std::uint8_t kJoinedAtOnce = 7;
    static constexpr std::uint8_t kGuildFull = 18;

    // The emblem parts a guild may carry: edges 1 to 16, backgrounds 1 to 44, symbols 1 to 72.
    static bool emblemAllowed(std::uint32_t edge, std::uint32_t background, std::uint32_t symbol);

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
