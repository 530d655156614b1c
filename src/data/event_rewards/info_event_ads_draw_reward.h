/*
 * Holds the slot number and the reward of one ad-draw slot as plain numbers, all 0 until set.
 */
#pragma once

#include "platform/core/ref.h"

// One draw slot of the ad-draw event ("event_ads_draw_reward"), slots 1 to 3.
class InfoEventADSDrawReward : public platform::Ref {
public:
    // Upper bound for the slot numbers EventRewardTables::MarkAdsDrawSlot accepts; setIdx itself
    // does not check against it.
    static constexpr int kSlots = 3;

    InfoEventADSDrawReward() = default;

    int getIdx() const { return idx; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardType() const { return rewardType; }
    int getRewardCount() const { return rewardCount; }

    void setIdx(int value) { idx = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardCount(int value) { rewardCount = value; }

private:
    int idx = 0;
    int rewardIdx = 0;
    int rewardType = 0;
    int rewardCount = 0;
};
