/*
 * Gives a record its rewards as three parallel arrays, where position i of each describes the same
 * reward. Column setters fill one part at a time, so a reward is complete only after three calls;
 * the protected setter writes the three together. With Count = 3, number 3 lands in entry 2 and
 * number 4 is dropped.
 */
#pragma once
#include <array>

#include "data/dungeons/numbered_entries.h"

// The numbered rewards of a row (type, index and count each), entries from 0; the columns number
// them from 1.
template <int Count>
class RewardEntries {
public:
    static constexpr int kRewards = Count;

    int getRewardType(int i) const { return numbered_entries::at(type, i); }
    int getRewardIdx(int i) const { return numbered_entries::at(idx, i); }
    int getRewardCount(int i) const { return numbered_entries::at(count, i); }
    void setRewardTypeOf(int number, int value) { numbered_entries::putNumbered(type, number, value); }
    void setRewardIdxOf(int number, int value) { numbered_entries::putNumbered(idx, number, value); }
    void setRewardCountOf(int number, int value) { numbered_entries::putNumbered(count, number, value); }

protected:
    // Entry i from 0.
    void setReward(int i, int typeValue, int idxValue, int countValue) {
        // The three arrays have the same length, so an i out of range changes none of them.
        numbered_entries::put(type, i, typeValue);
        numbered_entries::put(idx, i, idxValue);
        numbered_entries::put(count, i, countValue);
    }

private:
    std::array<int, Count> type{};
    std::array<int, Count> idx{};
    std::array<int, Count> count{};
};
