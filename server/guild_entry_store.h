#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "player_store.h"

// What the guild entry, the master's edits, the dismissal and the investment keep in the player
// store: a guild's points and emblem, its name, and each member's day of attendance and the points
// invested today. Every text goes in as a bound parameter.
struct GuildEntryStore {
    static std::int64_t points(PlayerStore& players, std::uint32_t guild);
    static bool addPoints(PlayerStore& players, std::uint32_t guild, std::int64_t amount);
    // Takes the price; false, and nothing taken, when the guild holds fewer points.
    static bool chargePoints(PlayerStore& players, std::uint32_t guild, std::int64_t price);

    // Edge, background and symbol; zeros for a guild without details.
    static std::array<std::int64_t, 3> emblem(PlayerStore& players, std::uint32_t guild);
    static bool setEmblem(PlayerStore& players, std::uint32_t guild, const std::array<std::int64_t, 3>& emblem);
    static bool rename(PlayerStore& players, std::uint32_t guild, const std::string& name);

    // Seconds until the member's next attendance opens; 0 while today's is open.
    static std::int32_t attendWait(PlayerStore& players, std::uint32_t user, std::int64_t now);
    static bool markAttended(PlayerStore& players, std::uint32_t user, std::int64_t now);
    // The guild points the member invested today.
    static std::int64_t investedToday(PlayerStore& players, std::uint32_t user, std::int64_t now);
    static bool addInvested(PlayerStore& players, std::uint32_t user, std::int64_t now, std::int64_t points);

    // Seconds since the master's last log-out report; 0 without one.
    static std::int32_t masterTime(PlayerStore& players, std::uint32_t guild, std::int64_t now);
};
