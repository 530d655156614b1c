/*
 * Stores a reward set as four parallel arrays, where the same position in each array describes one
 * entry. The public accessors take entry numbers from 1 and go through two shared helpers that
 * check the range and shift to the array's zero base.
 */
#pragma once
#include <array>
#include <cstddef>

#include "platform/core/ref.h"

// One reward set of the pub dungeon ("piru_pub_dungeon_reward"): five (type, index, count)
// entries, each with its chance. Entry n is read and written as n; others read 0.
class InfoPubDungeonReward : public platform::Ref {
public:
    static constexpr int kEntries = 5;

    InfoPubDungeonReward() = default;

    int getRewardIdx() const { return rewardIdx; }
    void setRewardIdx(int value) { rewardIdx = value; }
    int getType(int entry) const { return at(types, entry); }
    void setType(int entry, int value) { put(types, entry, value); }
    int getIdx(int entry) const { return at(indexes, entry); }
    void setIdx(int entry, int value) { put(indexes, entry, value); }
    int getCount(int entry) const { return at(counts, entry); }
    void setCount(int entry, int value) { put(counts, entry, value); }
    float getProb(int entry) const { return at(probs, entry); }
    void setProb(int entry, float value) { put(probs, entry, value); }

private:
    template <class T>
    static T at(const std::array<T, kEntries>& values, int entry) {
        // Entry 5 reads position 4, while 0 and 6 give a zero value. The range test must come
        // first, because entry 0 would otherwise become a huge unsigned position.
        return entry >= 1 && entry <= kEntries ? values[static_cast<std::size_t>(entry - 1)] : T{};
    }
    template <class T>
    static void put(std::array<T, kEntries>& values, int entry, T value) {
        // An entry out of range is dropped silently, leaving the arrays unchanged.
        if (entry >= 1 && entry <= kEntries) values[static_cast<std::size_t>(entry - 1)] = value;
    }

    int rewardIdx = 0;
    std::array<int, kEntries> types{};
    std::array<int, kEntries> indexes{};
    std::array<int, kEntries> counts{};
    std::array<float, kEntries> probs{};
};
