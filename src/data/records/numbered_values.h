#pragma once
#include <array>
#include <cstddef>

// A record's values numbered 1 to N as the table's columns number them ("reward_type1",
// "item_idx10"): a number outside reads the zero value and is not written.
template <class T, int N>
class NumberedValues {
public:
    T get(int n) const { return n >= 1 && n <= N ? values[static_cast<std::size_t>(n - 1)] : T{}; }
    void set(int n, T value) {
        if (n >= 1 && n <= N) values[static_cast<std::size_t>(n - 1)] = value;
    }
    const std::array<T, N>& all() const { return values; }

private:
    std::array<T, N> values{};
};
