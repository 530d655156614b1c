#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// A package with a purchase limit ("special_package") and its three rewards.
class InfoSpecialPackage : public platform::Ref {
public:
    static constexpr int kRewards = 3;

    InfoSpecialPackage() = default;

    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }
    virtual int getPackageType() const { return packageType; }
    virtual void setPackageType(int value) { packageType = value; }
    virtual int getBuyCount() const { return buyCount; }
    virtual void setBuyCount(int value) { buyCount = value; }
    // Rewards 1 to 3; any other number reads 0, or is ignored.
    virtual int getRewardType(int n) const { return rewardType.get(n); }
    virtual void setRewardType(int n, int value) { rewardType.set(n, value); }
    virtual int getRewardIdx(int n) const { return rewardIdx.get(n); }
    virtual void setRewardIdx(int n, int value) { rewardIdx.set(n, value); }
    virtual int getRewardCount(int n) const { return rewardCount.get(n); }
    virtual void setRewardCount(int n, int value) { rewardCount.set(n, value); }

private:
    int idx = 0;
    int packageType = 0;
    int buyCount = 0;
    NumberedValues<int, kRewards> rewardType{};
    NumberedValues<int, kRewards> rewardIdx{};
    NumberedValues<int, kRewards> rewardCount{};
};
