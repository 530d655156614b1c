/*
 * Keeps the levels, boss and clear rewards of one event dungeon level. Rewards are spread over
 * three parallel slot arrays and addressed by a number from 1, either field by field or all at
 * once through setDungeonEventData.
 */
#pragma once

#include "data/events/numbered_slots.h"
#include "platform/core/ref.h"

// One level of the event dungeon ("event_dungeon"): the enemy's levels, its boss and two clear
// rewards, slot 0 holding reward 1.
class InfoDungeonEvent : public platform::Ref {
public:
    // Sizes all three reward arrays. setDungeonEventData fills exactly two rewards, so raising
    // this needs more parameters there too.
    static constexpr int kRewards = 2;

    InfoDungeonEvent() = default;

    int getLevel() const { return level; }
    int getELevel() const { return eLevel; }
    int getRLevel() const { return rLevel; }
    int getBossIdx() const { return bossIdx; }
    // Reward `number` (1 or 2); 0 for another number.
    int getClearRewardType(int number) const { return clearRewardType.get(number); }
    int getClearRewardIdx(int number) const { return clearRewardIdx.get(number); }
    int getClearRewardCount(int number) const { return clearRewardCount.get(number); }

    void setLevel(int value) { level = value; }
    void setELevel(int value) { eLevel = value; }
    void setRLevel(int value) { rLevel = value; }
    void setBossIdx(int value) { bossIdx = value; }
    // Reward `number` (1 or 2); another number changes nothing.
    void setClearRewardType(int number, int value) { clearRewardType.set(number, value); }
    void setClearRewardIdx(int number, int value) { clearRewardIdx.set(number, value); }
    void setClearRewardCount(int number, int value) { clearRewardCount.set(number, value); }

    // Overwrites every field, so nothing of earlier data remains. All ten parameters are ints, so
    // the compiler accepts swapped arguments without a word; each reward goes in as type, idx,
    // count.
    void setDungeonEventData(int levelValue, int eLevelValue, int rLevelValue, int bossIdxValue, int type1,
                             int idx1, int count1, int type2, int idx2, int count2) {
        level = levelValue;
        eLevel = eLevelValue;
        rLevel = rLevelValue;
        bossIdx = bossIdxValue;
        setReward(1, type1, idx1, count1);
        setReward(2, type2, idx2, count2);
    }

private:
    // Keeps the three arrays in step for one reward: setReward(2, 5, 10, 3) puts type 5, idx 10
    // and count 3 into slot 1 of each.
    void setReward(int number, int type, int idx, int count) {
        clearRewardType.set(number, type);
        clearRewardIdx.set(number, idx);
        clearRewardCount.set(number, count);
    }

    int level = 0;
    int eLevel = 0;
    int rLevel = 0;
    int bossIdx = 0;
    NumberedSlots<kRewards> clearRewardType{};
    NumberedSlots<kRewards> clearRewardIdx{};
    NumberedSlots<kRewards> clearRewardCount{};
};
