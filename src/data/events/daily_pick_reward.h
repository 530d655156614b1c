/*
 * Plain record of one reward step, with all numbers 0 until the table's setters fill them.
 */
#pragma once

#include "platform/core/ref.h"

// A reward step of the daily pick event ("event_daliy_pick_reward"), reached at `count` picks.
class DailyPickReward : public platform::Ref {
public:
    DailyPickReward() = default;

    int getIdx() const { return idx; }
    // The number of picks that reaches the step, not to be confused with rewardCount, which is how
    // much of the reward is given.
    int getCount() const { return count; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }

    void setIdx(int value) { idx = value; }
    void setCount(int value) { count = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }

private:
    int idx = 0;
    int count = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
