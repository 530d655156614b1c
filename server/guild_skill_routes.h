#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "table_rows.h"

// A guild's skills: the read of any guild's bought skills and the master's purchase of one level
// more, priced by "guild_skill" in guild points and unlocked by the guild level of its exp in
// "guild_exp". data and players must outlive routes.
struct GuildSkillRoutes {
    static constexpr std::uint8_t kDone = 0;
    static constexpr std::uint8_t kRefused = 4;
    static constexpr std::uint8_t kPointsShort = 22;
    static constexpr std::uint8_t kAtMaximum = 23;

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // The guild level of an exp by "guild_exp": the highest level whose exp it reaches, at least 1.
    static std::int64_t levelOfExp(const TableRows& levels, std::int64_t exp);
};
