/*
 * Turns the fixed reward slots into three parallel lists, cleared first.
 */
#include "data/quests/info_level_reward.h"

void InfoLevelReward::settleRewards() { slots.listFilled(rewardTypes, rewardIdxs, rewardCounts); }
