#pragma once
#include <array>
#include <cstddef>

// The fixed-size lists of the dungeon records: getters count entries from 0, the column families
// that fill them count from their first number. Anything outside the list reads as zero and is
// never written.
namespace numbered_entries {

template <class Value, std::size_t Size>
Value at(const std::array<Value, Size>& entries, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < Size ? entries[static_cast<std::size_t>(i)] : Value{};
}

// Entry i from 0.
template <class Value, std::size_t Size>
void put(std::array<Value, Size>& entries, int i, Value value) {
    if (i >= 0 && static_cast<std::size_t>(i) < Size) entries[static_cast<std::size_t>(i)] = value;
}

// Member `number` of a column family whose first member is `first`.
template <class Value, std::size_t Size>
void putNumbered(std::array<Value, Size>& entries, int number, Value value, int first = 1) {
    put(entries, number - first, value);
}

}  // namespace numbered_entries
