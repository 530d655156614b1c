#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One point reward of the Halloween dungeon ("event_halloween_dungeon_reward"): offered once the
// player's points reach its threshold.
class InfoHalloweenDungeonReward : public platform::Ref {
public:
    static constexpr int kRewards = 3;

    InfoHalloweenDungeonReward() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getPoint() const { return point; }
    void setPoint(int value) { point = value; }
    // Rewards 1 to 3; any other number reads 0.
    int getRewardType(int n) const { return rewardType.get(n); }
    void setRewardType(int n, int value) { rewardType.set(n, value); }
    int getRewardIdx(int n) const { return rewardIdx.get(n); }
    void setRewardIdx(int n, int value) { rewardIdx.set(n, value); }
    unsigned int getRewardCount(int n) const { return rewardCount.get(n); }
    void setRewardCount(int n, unsigned int value) { rewardCount.set(n, value); }

private:
    int idx = 0;
    int point = 0;
    NumberedValues<int, kRewards> rewardType;
    NumberedValues<int, kRewards> rewardIdx;
    NumberedValues<unsigned int, kRewards> rewardCount;
};
