/*
 * Carries a slot's identity, its reward and its probability as plain values that stay zero until a
 * setter writes them.
 */
#pragma once

#include "platform/core/ref.h"

// One slot of a roulette ("event_roulette_probability"), known by roulette type and slot number.
class InfoRoulette : public platform::Ref {
public:
    InfoRoulette() = default;

    int getEventidx() const { return eventidx; }
    int getType() const { return type; }
    int getIdx() const { return idx; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }
    float getProb() const { return prob; }

    void setEventidx(int value) { eventidx = value; }
    void setType(int value) { type = value; }
    void setIdx(int value) { idx = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }
    // Stored exactly as given, with no range check or scaling, so the unit is the writer's and
    // nothing here makes the slots of one roulette add up to a fixed total.
    void setProb(float value) { prob = value; }

private:
    int eventidx = 0;
    int type = 0;
    int idx = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
    float prob = 0.0f;
};
