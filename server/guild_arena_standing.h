#pragma once
#include <cstdint>
#include <string_view>

// A guild's guild-arena standing, kept in the counter store per guild index (in place of a user).
namespace guild_arena_standing {

constexpr std::string_view kKind = "guild_arena_standing";
enum Value : std::int64_t {
    kGrade = 0,
    kRank,
    kPoint,
    kStat1,
    kStat2,
    kStat3,
    kExp,
    kEmblemEdge,
    kEmblemBg,
    kEmblemSymbol,
};

}  // namespace guild_arena_standing
