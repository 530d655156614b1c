/*
 * Answers target, texts and reward of an achievement from the one level row that levelInForce
 * picks, so these getters agree on the level.
 */
#include "data/quests/info_achievement.h"

#include <algorithm>

#include "toolkit/language.h"

int InfoAchievement::levelInForce() {
    // The raised level is stored, so these getters can change what getLevel() returns.
    level = std::max(level, 1);
    // The cap is not stored: level 5 of 3 rows gives 3 but stays 5.
    return std::min(level, static_cast<int>(levels.size()));
}

std::int64_t InfoAchievement::getTarget() {
    const int inForce = levelInForce();
    return inForce > 0 ? levels[static_cast<std::size_t>(inForce - 1)].questCount : 0;
}

std::string InfoAchievement::getQuestName() {
    const int inForce = levelInForce();
    if (inForce < 1) return {};
    return Language::Lang(levels[static_cast<std::size_t>(inForce - 1)].titleKey.c_str());
}

std::string InfoAchievement::getQuestDesc() {
    const int inForce = levelInForce();
    if (inForce < 1) return {};
    return Language::Lang(levels[static_cast<std::size_t>(inForce - 1)].descKey.c_str());
}

QuestReward InfoAchievement::getReward(int i) {
    const int inForce = levelInForce();
    if (inForce < 1) return {};
    return levels[static_cast<std::size_t>(inForce - 1)].rewards.at(i);
}
