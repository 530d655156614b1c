/*
 * Holds one account level as plain values that are set and read one by one; nothing is checked or
 * derived here, so a getter gives what was last set, or zero before that.
 */
#pragma once
#include "platform/core/ref.h"

// One account level of the player ("account"): the experience it takes and what reaching it gives.
class InfoAccountData : public platform::Ref {
public:
    int getLevel() const { return level; }
    int getExp() const { return exp; }
    int getRewardGold() const { return rewardGold; }
    int getRewardGem() const { return rewardGem; }
    // Unlike the other values, the two offline ones are floats, so a fraction such as 0.5 survives
    // instead of being cut to 0.
    float getOfflineExpMin() const { return offlineExpMin; }
    float getOfflineGoldMin() const { return offlineGoldMin; }
    int getShopGold() const { return shopGold; }

    void setLevel(int value) { level = value; }
    void setExp(int value) { exp = value; }
    void setRewardGold(int value) { rewardGold = value; }
    void setRewardGem(int value) { rewardGem = value; }
    void setOfflineExpMin(float value) { offlineExpMin = value; }
    void setOfflineGoldMin(float value) { offlineGoldMin = value; }
    void setShopGold(int value) { shopGold = value; }

private:
    int level = 0;
    int exp = 0;
    int rewardGold = 0;
    int rewardGem = 0;
    float offlineExpMin = 0.0f;
    float offlineGoldMin = 0.0f;
    int shopGold = 0;
};
