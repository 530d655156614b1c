/*
 * Plain value record linking an exchange index to a reward's type, index and count. The setters
 * accept any int unchecked, and a new record is all zeros, so a reward count of 0 may simply mean
 * it was never set.
 */
#pragma once
#include "platform/core/ref.h"

// One reward of the pub's equipment exchange ("piru_pub_equipment_exchange").
class InfoPubEquipment : public platform::Ref {
public:
    InfoPubEquipment() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getRewardType() const { return rewardType; }
    void setRewardType(int value) { rewardType = value; }
    int getRewardIdx() const { return rewardIdx; }
    void setRewardIdx(int value) { rewardIdx = value; }
    int getRewardCount() const { return rewardCount; }
    void setRewardCount(int value) { rewardCount = value; }

private:
    int idx = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
