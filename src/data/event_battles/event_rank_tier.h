#pragma once

#include "data/event_battles/event_reward_slots.h"

// One tier of an event's rank rewards: the ranks it covers and its five rewards. The rank screens
// list the tiers in reverse file order.
class EventRankTier : public EventRewardSlots<5> {
public:
    int getIdx() const { return idx; }
    int getRankMin() const { return rankMin; }
    int getRankMax() const { return rankMax; }

    void setIdx(int value) { idx = value; }
    void setRankMin(int value) { rankMin = value; }
    void setRankMax(int value) { rankMax = value; }

protected:
    EventRankTier() = default;

private:
    int idx = 0;
    int rankMin = 0;
    int rankMax = 0;
};
