/*
 * Logs the player state's list of summon rewards in list order, one line per reward.
 */
#include "summon_result_step.h"

#include "data/game_manager.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

bool SummonResultStep::print() {
    const std::vector<StructReward>& results = UserInfo::getInstance().summonResults;
    if (results.empty()) return false;
    for (const StructReward& reward : results) {
        // A reward that carries its own name keeps it; otherwise the name is looked up by type and
        // index.
        const std::string name = reward.name.empty() ? GameManager::GetRewardName(reward.type, reward.index) : reward.name;
        platform::Log::info(ZubUtils::format("summon reward: %s (type %d, index %d) x%d", name.c_str(), reward.type,
                                             reward.index, reward.count));
    }
    return true;
}
