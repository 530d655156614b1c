#pragma once
#include <cstdint>

#include "player_store.h"

// The guild skills a guild has bought, by passive kind, and the guild's exp they are unlocked by.
struct GuildSkillStore {
    // 0 for a skill the guild has not bought.
    static std::int64_t level(PlayerStore& players, std::uint32_t guild, std::int64_t kind);
    static bool setLevel(PlayerStore& players, std::uint32_t guild, std::int64_t kind, std::int64_t level);
    // 0 for a guild without details.
    static std::int64_t exp(PlayerStore& players, std::uint32_t guild);
};
