#pragma once
#include <cstdint>

// The player's currencies, by the numbers the server and the tables use.
enum class E_GOODS : std::int32_t {
    // No currency: where a price may stand, a plain button instead.
    NONE = -1,
    UNUSED = 0,
    GOLD = 1,
    GEM = 2,
    ARENA_BADGE = 3,
    ARENA_TICKET = 4,
};
