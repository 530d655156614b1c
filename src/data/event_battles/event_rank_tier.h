#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One tier of an event's rank rewards: the ranks it covers and its five rewards. The rank screens
// list the tiers in reverse file order.
class EventRankTier : public platform::Ref {
public:
    static constexpr int kRewards = 5;

    int getIdx() const { return idx; }
    int getRankMin() const { return rankMin; }
    int getRankMax() const { return rankMax; }
    // Rewards 1 to 5; any other number reads 0.
    int getRewardType(int n) const { return rewardType.get(n); }
    int getRewardIdx(int n) const { return rewardIdx.get(n); }
    int getRewardCount(int n) const { return rewardCount.get(n); }

    void setIdx(int value) { idx = value; }
    void setRankMin(int value) { rankMin = value; }
    void setRankMax(int value) { rankMax = value; }
    void setRewardType(int n, int value) { rewardType.set(n, value); }
    void setRewardIdx(int n, int value) { rewardIdx.set(n, value); }
    void setRewardCount(int n, int value) { rewardCount.set(n, value); }

protected:
    EventRankTier() = default;

private:
    int idx = 0;
    int rankMin = 0;
    int rankMax = 0;
    NumberedValues<int, kRewards> rewardType;
    NumberedValues<int, kRewards> rewardIdx;
    NumberedValues<int, kRewards> rewardCount;
};
