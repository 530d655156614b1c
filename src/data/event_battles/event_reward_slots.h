#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// A record of the event battles that carries N rewards, each a type, an index and a count.
template <int N, class Count = int>
class EventRewardSlots : public platform::Ref {
public:
    static constexpr int kRewards = N;
    using Slots = EventRewardSlots;

    // Rewards 1 to N; any other number reads 0.
    int getRewardType(int n) const { return rewardType.get(n); }
    void setRewardType(int n, int value) { rewardType.set(n, value); }
    int getRewardIdx(int n) const { return rewardIdx.get(n); }
    void setRewardIdx(int n, int value) { rewardIdx.set(n, value); }
    Count getRewardCount(int n) const { return rewardCount.get(n); }
    void setRewardCount(int n, Count value) { rewardCount.set(n, value); }

protected:
    EventRewardSlots() = default;

private:
    NumberedValues<int, N> rewardType;
    NumberedValues<int, N> rewardIdx;
    NumberedValues<Count, N> rewardCount;
};
