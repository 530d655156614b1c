#pragma once
#include <vector>

#include "data/quests/quest_reward.h"
#include "platform/core/ref.h"

// The rewards of one account level ("event_level_reward"): up to four, empty slots left out.
class InfoLevelReward : public platform::Ref {
public:
    static constexpr int kSlots = 4;

    InfoLevelReward() = default;

    int getLevel() const { return level; }
    const std::vector<int>& getRewardTypes() const { return rewardTypes; }
    const std::vector<int>& getRewardIdxs() const { return rewardIdxs; }
    const std::vector<int>& getRewardCounts() const { return rewardCounts; }

    // Written by the table's columns.
    void setLevel(int value) { level = value; }
    void setSlotType(int number, int value) { slots.setType(number, value); }
    void setSlotIdx(int number, int value) { slots.setIdx(number, value); }
    void setSlotCount(int number, int value) { slots.setCount(number, value); }
    // Lists the slots read, in order; a slot whose index is -1 is empty.
    void settleRewards();

private:
    int level = 0;
    QuestRewardSlots<kSlots> slots;
    std::vector<int> rewardTypes;
    std::vector<int> rewardIdxs;
    std::vector<int> rewardCounts;
};
