#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// A package with a purchase limit ("special_package") and its three rewards.
class InfoSpecialPackage : public platform::Ref {
public:
    static constexpr int kRewards = 3;

    InfoSpecialPackage() = default;

    int getIdx() const { return idx; }
    int getPackageType() const { return packageType; }
    int getBuyCount() const { return buyCount; }
    // Rewards 1 to 3; any other number reads 0.
    int getRewardType(int n) const { return rewardType.get(n); }
    int getRewardIdx(int n) const { return rewardIdx.get(n); }
    int getRewardCount(int n) const { return rewardCount.get(n); }

    void setIdx(int value) { idx = value; }
    void setPackageType(int value) { packageType = value; }
    void setBuyCount(int value) { buyCount = value; }
    void setRewardType(int n, int value) { rewardType.set(n, value); }
    void setRewardIdx(int n, int value) { rewardIdx.set(n, value); }
    void setRewardCount(int n, int value) { rewardCount.set(n, value); }

private:
    int idx = 0;
    int packageType = 0;
    int buyCount = 0;
    NumberedValues<int, kRewards> rewardType{};
    NumberedValues<int, kRewards> rewardIdx{};
    NumberedValues<int, kRewards> rewardCount{};
};
