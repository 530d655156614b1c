/*
 * Holds one hand game slot as plain values, with the mission it belongs to, the reward and its
 * chance. EventTables finds a single slot by index and gathers several by mission type.
 */
#pragma once

#include "platform/core/ref.h"

// One slot of the hand game ("event_hand_game_reward"): its mission, reward and chance.
class InfoEventHand : public platform::Ref {
public:
    InfoEventHand() = default;

    int getMissionType() const { return missionType; }
    int getIndex() const { return index; }
    int getMissionCount() const { return missionCount; }
    int getRewardType() const { return rewardType; }
    int getRewardIndex() const { return rewardIndex; }
    int getRewardCount() const { return rewardCount; }
    float getRewardProb() const { return rewardProb; }

    void setMissionType(int value) { missionType = value; }
    void setIndex(int value) { index = value; }
    void setMissionCount(int value) { missionCount = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIndex(int value) { rewardIndex = value; }
    void setRewardCount(int value) { rewardCount = value; }
    void setRewardProb(float value) { rewardProb = value; }

private:
    int missionType = 0;
    // GetEventHand(slot) compares this field alone, so an index should be unique across all
    // missions.
    int index = 0;
    int missionCount = 0;
    int rewardType = 0;
    int rewardIndex = 0;
    int rewardCount = 0;
    // Kept exactly as set, with no clamping or check that the chances of several slots add up.
    float rewardProb = 0.0f;
};
