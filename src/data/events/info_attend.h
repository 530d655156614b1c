/*
 * Holds one attendance day and its reward as plain values, which EventTables::GetAttend(int) finds
 * by day.
 */
#pragma once

#include "platform/core/ref.h"

// The reward of one day (1-based) of the daily attendance ("attendance").
class InfoAttend : public platform::Ref {
public:
    InfoAttend() = default;

    int getDay() const { return day; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }

    void setDay(int value) { day = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }

private:
    // Days count from 1, so the 0 of a newly made record matches no real day.
    int day = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
