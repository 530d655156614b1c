#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

#include "toolkit/checked_number.h"

// A bag's size from a reply: never below 0, and no more than half of int's range, as the screens
// add the base and the extra size together.
inline int bagSize(std::int64_t value, NumberSource source) {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max() / 2;
    if (value >= 0 && value <= kMost) return static_cast<int>(value);
    checked_number::report(source, static_cast<long double>(value), "clamped");
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMost));
}
