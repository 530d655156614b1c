/*
 * Plain record of five ints that start at zero and are read and written one at a time; no setter
 * checks its value or touches another field, so keeping the reward's type, index and count
 * consistent is up to the writer.
 */
#pragma once

#include "platform/core/ref.h"

// A reward of the minimap event ("event_minimap_reward").
class InfoEventTileMapReward : public platform::Ref {
public:
    InfoEventTileMapReward() = default;

    int getIdx() const { return idx; }
    int getType() const { return type; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }

    void setIdx(int value) { idx = value; }
    void setType(int value) { type = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }

private:
    int idx = 0;
    int type = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
