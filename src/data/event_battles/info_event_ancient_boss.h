/*
 * Plain record for one level of the ancient-boss event, filled through its setters and read
 * through its getters. The setters store whatever they are given, without range checks or links
 * between fields, so a caller that changes the reward must set its type, index and count together.
 */
#pragma once

#include "platform/core/ref.h"

// One level of the ancient-boss event ("event_ancient_boss"): the boss, its levels, the reward and
// the battle's time limit.
class InfoEventAncientBoss : public platform::Ref {
public:
    InfoEventAncientBoss() = default;

    int getDLevel() const { return dLevel; }
    void setDLevel(int value) { dLevel = value; }
    int getObjNum() const { return objNum; }
    void setObjNum(int value) { objNum = value; }
    int getM1() const { return m1; }
    void setM1(int value) { m1 = value; }
    int getBLevel() const { return bLevel; }
    void setBLevel(int value) { bLevel = value; }
    int getELevel() const { return eLevel; }
    void setELevel(int value) { eLevel = value; }
    int getRLevel() const { return rLevel; }
    void setRLevel(int value) { rLevel = value; }
    int getRewardType() const { return rewardType; }
    void setRewardType(int value) { rewardType = value; }
    int getRewardIdx() const { return rewardIdx; }
    void setRewardIdx(int value) { rewardIdx = value; }
    int getRewardCount() const { return rewardCount; }
    void setRewardCount(int value) { rewardCount = value; }
    int getTimeLimit() const { return timeLimit; }
    void setTimeLimit(int value) { timeLimit = value; }

private:
    // Every field starts at 0, so a value that was not set reads as 0 and cannot be told apart
    // from a 0 that was stored.
    int dLevel = 0;
    int objNum = 0;
    int m1 = 0;
    int bLevel = 0;
    int eLevel = 0;
    int rLevel = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
    int timeLimit = 0;
};
