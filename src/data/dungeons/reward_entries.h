#pragma once
#include <array>
#include <cstddef>

// The numbered rewards of a row (type, index and count each), entries from 0; the columns number
// them from 1 and hand over no other numbers.
template <int Count>
class RewardEntries {
public:
    static constexpr int kRewards = Count;

    int getRewardType(int i) const { return valid(i) ? type[at(i)] : 0; }
    int getRewardIdx(int i) const { return valid(i) ? idx[at(i)] : 0; }
    int getRewardCount(int i) const { return valid(i) ? count[at(i)] : 0; }
    void setRewardTypeOf(int number, int value) { set(type, number, value); }
    void setRewardIdxOf(int number, int value) { set(idx, number, value); }
    void setRewardCountOf(int number, int value) { set(count, number, value); }

protected:
    // Entry i from 0.
    void setReward(int i, int typeValue, int idxValue, int countValue) {
        if (!valid(i)) return;
        type[at(i)] = typeValue;
        idx[at(i)] = idxValue;
        count[at(i)] = countValue;
    }

private:
    using Entries = std::array<int, Count>;
    static bool valid(int i) { return i >= 0 && i < Count; }
    static std::size_t at(int i) { return static_cast<std::size_t>(i); }
    static void set(Entries& entries, int number, int value) {
        if (valid(number - 1)) entries[at(number - 1)] = value;
    }

    Entries type{};
    Entries idx{};
    Entries count{};
};
