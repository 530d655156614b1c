#pragma once

#include "data/events/numbered_slots.h"
#include "platform/core/ref.h"

// One slot of the board game ("event_zub_board_game"), known by board group and slot number, with
// up to three rewards; reward n sits in entry n - 1.
class InfoEventMarble : public platform::Ref {
public:
    static constexpr int kRewards = 3;

    InfoEventMarble() = default;

    int getGroupIdx() const { return groupIdx; }
    int getSlotIdx() const { return slotIdx; }
    int getSlotType() const { return slotType; }
    // Reward `number` (1 to 3); 0 for another number.
    int getRewardType(int number) const { return rewardType.get(number); }
    int getRewardIdx(int number) const { return rewardIdx.get(number); }
    int getRewardCount(int number) const { return rewardCount.get(number); }

    void setGroupIdx(int value) { groupIdx = value; }
    void setSlotIdx(int value) { slotIdx = value; }
    void setSlotType(int value) { slotType = value; }
    // Reward `number` (1 to 3); another number changes nothing.
    void setRewardType(int number, int value) { rewardType.set(number, value); }
    void setRewardIdx(int number, int value) { rewardIdx.set(number, value); }
    void setRewardCount(int number, int value) { rewardCount.set(number, value); }

private:
    int groupIdx = 0;
    int slotIdx = 0;
    int slotType = 0;
    NumberedSlots<kRewards> rewardType{};
    NumberedSlots<kRewards> rewardIdx{};
    NumberedSlots<kRewards> rewardCount{};
};
