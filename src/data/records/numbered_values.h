#pragma once
#include <array>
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

// The same as a record member of N values ("reward_type1" ... "item_idx10").
template <class T, int N>
class NumberedValues {
public:
    T get(int n) const { return numberedValue(values, n); }
    void set(int n, T value) { setNumberedValue(values, n, value); }
    const std::array<T, N>& all() const { return values; }

private:
    std::array<T, N> values{};
};
