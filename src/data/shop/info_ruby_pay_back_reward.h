#pragma once
#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/ref.h"

// The day rewards of one pay-back ("timing_package_payback_reward"), gathered from one row per
// day: position d - 1 of the three lists holds day d, and a day without a row holds zeros.
class InfoRubyPayBackReward : public platform::Ref {
public:
    // The longest pay-back the table may describe.
    static constexpr int kMaxDays = 365;

    // One day's row.
    struct Day {
        int day = 0;
        int itemType = 0;
        int itemIdx = 0;
        int itemCount = 0;
        void setDay(int value) { day = value; }
        void setItemType(int value) { itemType = value; }
        void setItemIdx(int value) { itemIdx = value; }
        void setItemCount(int value) { itemCount = value; }
    };

    InfoRubyPayBackReward() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }

    std::span<const int> getItemType() const { return list(kType); }
    std::span<const int> getItemIdx() const { return list(kIdx); }
    std::span<const int> getItemCount() const { return list(kCount); }

    // Writes the day's position, filling the days before it with zeros. Days 1 to kMaxDays.
    void setDayReward(const Day& reward) {
        if (reward.day < 1 || reward.day > kMaxDays) return;
        const auto position = static_cast<std::size_t>(reward.day - 1);
        if (position >= days) lengthen(position + 1);
        lists[kType * room + position] = reward.itemType;
        lists[kIdx * room + position] = reward.itemIdx;
        lists[kCount * room + position] = reward.itemCount;
    }
    void clearDays() { days = 0; }

private:
    // The three lists share one buffer, each with room for `room` days, so a pay-back's days take
    // one allocation as they grow rather than three.
    static constexpr std::size_t kType = 0;
    static constexpr std::size_t kIdx = 1;
    static constexpr std::size_t kCount = 2;
    static constexpr std::size_t kLists = 3;

    std::span<const int> list(std::size_t which) const { return {lists.data() + which * room, days}; }

    // Takes the lists to `length` days, the new days zero; the room doubles when it runs out, as a
    // pay-back's rows come day after day.
    void lengthen(std::size_t length) {
        if (length > room) {
            const std::size_t grown = std::max(length, 2 * room);
            std::vector<int> moved(kLists * grown, 0);
            for (std::size_t which = 0; which < kLists; ++which) {
                std::copy_n(lists.begin() + static_cast<std::ptrdiff_t>(which * room), days,
                            moved.begin() + static_cast<std::ptrdiff_t>(which * grown));
            }
            lists.swap(moved);
            room = grown;
        } else {
            for (std::size_t which = 0; which < kLists; ++which) {
                std::fill_n(lists.begin() + static_cast<std::ptrdiff_t>(which * room + days), length - days, 0);
            }
        }
        days = length;
    }

    int idx = 0;
    std::vector<int> lists;  // the item types, then the item indices, then the counts
    std::size_t room = 0;    // the days each list has room for
    std::size_t days = 0;    // the days each list holds
};
