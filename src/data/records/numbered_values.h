#pragma once
#include <cstddef>

// Record fields numbered from 1 in their table ("m%d", "reward%d_type"), kept in a fixed array:
// a number outside 1 to the array's size reads the zero value and writes nothing.
template <class Values>
typename Values::value_type numberedValue(const Values& values, int n) {
    if (n < 1 || static_cast<std::size_t>(n) > values.size()) return typename Values::value_type{};
    return values[static_cast<std::size_t>(n - 1)];
}

template <class Values>
void setNumberedValue(Values& values, int n, typename Values::value_type value) {
    if (n >= 1 && static_cast<std::size_t>(n) <= values.size()) values[static_cast<std::size_t>(n - 1)] = value;
}
