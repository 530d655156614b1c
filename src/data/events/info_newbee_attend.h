#pragma once

#include "platform/core/ref.h"

// The reward of one day (1-based) of the newcomer or the returning-player attendance
// ("attendance_first"); both series share the table and a day is known by day and series.
class InfoNewbeeAttend : public platform::Ref {
public:
    InfoNewbeeAttend() = default;

    int getDay() const { return day; }
    int getType() const { return type; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }

    void setDay(int value) { day = value; }
    void setType(int value) { type = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }

    // The series of `type`.
    static constexpr int kNewcomer = 0;
    static constexpr int kReturning = 1;

private:
    int day = 0;
    int type = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
