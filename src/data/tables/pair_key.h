#pragma once
#include <cstdint>

// Two 32-bit keys as one number, for the lookups of records known by two columns.
inline std::int64_t pairKey(int first, int second) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 32) |
                                     static_cast<std::uint32_t>(second));
}
