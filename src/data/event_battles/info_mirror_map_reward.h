#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One point reward of a mirror-map difficulty ("event_mirror_map_reward"). The row's level picks
// the difficulty's list that holds the record; the record does not keep it.
class InfoMirrorMapReward : public platform::Ref {
public:
    static constexpr int kRewards = 3;

    InfoMirrorMapReward() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getPoint() const { return point; }
    void setPoint(int value) { point = value; }
    // Rewards 1 to 3; any other number reads 0.
    int getRewardType(int n) const { return rewardType.get(n); }
    void setRewardType(int n, int value) { rewardType.set(n, value); }
    int getRewardIdx(int n) const { return rewardIdx.get(n); }
    void setRewardIdx(int n, int value) { rewardIdx.set(n, value); }
    int getRewardCount(int n) const { return rewardCount.get(n); }
    void setRewardCount(int n, int value) { rewardCount.set(n, value); }

private:
    int idx = 0;
    int point = 0;
    NumberedValues<int, kRewards> rewardType;
    NumberedValues<int, kRewards> rewardIdx;
    NumberedValues<int, kRewards> rewardCount;
};
