#pragma once
#include <cstdint>
#include <optional>

#include "player_store.h"

// A player's gems in the store, charged by the summon and dungeon routes.
struct GemPurse {
    // Empty for a player without a resource record.
    static std::optional<std::uint32_t> held(PlayerStore& players, std::uint32_t user);
    // Takes the price and answers the gems left; empty, and nothing taken, when too few are held.
    static std::optional<std::uint32_t> charge(PlayerStore& players, std::uint32_t user, std::uint32_t price);
};
