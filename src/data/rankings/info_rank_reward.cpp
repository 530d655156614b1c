/*
 * Translates the reward's title key anew on every call.
 */
#include "data/rankings/info_rank_reward.h"

#include "toolkit/language.h"

std::string InfoRankReward::getName() const { return Language::Lang(name.c_str()); }
