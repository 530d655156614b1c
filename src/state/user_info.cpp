#include "state/user_info.h"

#include <algorithm>
#include <utility>

#include "data/event_rewards/event_reward_tables.h"
#include "data/game_manager.h"

namespace {

// The table code finds the player state through the interface of its own layer.
const bool playerStateRegistered = [] {
    PlayerState::SetSource([]() -> PlayerState& { return UserInfo::getInstance(); });
    return true;
}();

}  // namespace

UserInfo& UserInfo::getInstance() {
    static UserInfo* const instance = [] {
        auto* info = new UserInfo();
        // The ad-draw table offers its loaded slots here, on the main thread.
        GameManager::getInstance().eventRewards().SetAdsDrawSlot(
            [info](std::size_t slot) { info->setAdsDrawRewardTaken(slot, true); });
        return info;
    }();
    return *instance;
}

bool UserInfo::isEvent(int type) const {
    return std::find(runningEventTypes.begin(), runningEventTypes.end(), type) != runningEventTypes.end();
}

void UserInfo::setRunningEventTypes(std::vector<int> types) { runningEventTypes = std::move(types); }

bool UserInfo::getAdsDrawRewardTaken(std::size_t slot) const {
    return slot < adsDrawRewardTaken.size() && adsDrawRewardTaken[slot].load();
}

void UserInfo::setAdsDrawRewardTaken(std::size_t slot, bool taken) {
    if (slot < adsDrawRewardTaken.size()) adsDrawRewardTaken[slot].store(taken);
}

void UserInfo::clearAdsDrawRewardTaken() {
    for (std::atomic<bool>& taken : adsDrawRewardTaken) taken.store(false);
}
