#pragma once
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

    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }

    const std::vector<int>& getItemType() const { return itemType; }
    const std::vector<int>& getItemIdx() const { return itemIdx; }
    const std::vector<int>& getItemCount() const { return itemCount; }

    // Writes the day's position, filling the days before it with zeros. Days 1 to kMaxDays.
    void setDayReward(const Day& reward) {
        if (reward.day < 1 || reward.day > kMaxDays) return;
        const auto position = static_cast<std::size_t>(reward.day - 1);
        if (position >= itemType.size()) {
            itemType.resize(position + 1, 0);
            itemIdx.resize(position + 1, 0);
            itemCount.resize(position + 1, 0);
        }
        itemType[position] = reward.itemType;
        itemIdx[position] = reward.itemIdx;
        itemCount[position] = reward.itemCount;
    }
    void clearDays() {
        itemType.clear();
        itemIdx.clear();
        itemCount.clear();
    }

private:
    int idx = 0;
    std::vector<int> itemType;
    std::vector<int> itemIdx;
    std::vector<int> itemCount;
};
