#pragma once
#include <limits>

// Tables write some counts as floats that the records keep as ints. Truncates toward zero; a value
// beyond the int range, which a table file may hold, is clamped rather than converted, since that
// conversion is undefined.
inline int truncatedInt(float value) {
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}
