#pragma once

#include "data/event_battles/event_reward_slots.h"

// A reward of an event battle offered once the player's points reach its threshold: its index,
// the points and three rewards.
template <class Count>
class EventPointReward : public EventRewardSlots<3, Count> {
public:
    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getPoint() const { return point; }
    void setPoint(int value) { point = value; }

protected:
    EventPointReward() = default;

private:
    int idx = 0;
    int point = 0;
};
