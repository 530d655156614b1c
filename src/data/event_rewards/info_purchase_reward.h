#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One tier of the accumulated-purchase event ("event_purchase_reward"): the amount that reaches it
// and its five rewards.
class InfoPurchaseReward : public platform::Ref {
public:
    static constexpr int kRewards = 5;

    InfoPurchaseReward() = default;

    int getValue() const { return value; }
    // Rewards 1 to 5; any other number reads 0.
    int getRewardType(int n) const { return rewardType.get(n); }
    int getRewardIdx(int n) const { return rewardIdx.get(n); }
    int getRewardCount(int n) const { return rewardCount.get(n); }

    void setValue(int amount) { value = amount; }
    void setRewardType(int n, int kind) { rewardType.set(n, kind); }
    void setRewardIdx(int n, int index) { rewardIdx.set(n, index); }
    void setRewardCount(int n, int amount) { rewardCount.set(n, amount); }

private:
    int value = 0;
    NumberedValues<int, kRewards> rewardType;
    NumberedValues<int, kRewards> rewardIdx;
    NumberedValues<int, kRewards> rewardCount;
};
