#pragma once
#include <array>

// Values numbered 1 to Count, as a table's "reward_type1" ... columns number them; a number
// outside reads 0 and writes nothing, so a record never indexes outside its slots.
template <int Count>
class NumberedSlots {
public:
    static constexpr int kCount = Count;

    int get(int number) const { return inRange(number) ? values[number - 1] : 0; }
    void set(int number, int value) {
        if (inRange(number)) values[number - 1] = value;
    }

private:
    static bool inRange(int number) { return number >= 1 && number <= Count; }

    std::array<int, Count> values{};
};
