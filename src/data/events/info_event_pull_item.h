#pragma once

#include "platform/core/ref.h"

// An item the daily pick event can give on its day ("event_daliy_pick_probability"), with its
// chance in percent and how often it can be picked.
class InfoEventPullItem : public platform::Ref {
public:
    InfoEventPullItem() = default;

    int getIdx() const { return idx; }
    int getDay() const { return day; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }
    int getMaxCount() const { return maxCount; }
    float getPercent() const { return percent; }

    void setIdx(int value) { idx = value; }
    void setDay(int value) { day = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }
    void setMaxCount(int value) { maxCount = value; }
    void setPercent(float value) { percent = value; }

private:
    int idx = 0;
    int day = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
    int maxCount = 0;
    float percent = 0.0f;
};
