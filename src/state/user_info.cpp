#include "state/user_info.h"

#include <algorithm>
#include <utility>

namespace {

// The table code finds the player state through the interface of its own layer.
const bool playerStateRegistered = [] {
    PlayerState::SetSource([]() -> PlayerState& { return UserInfo::getInstance(); });
    return true;
}();

}  // namespace

UserInfo& UserInfo::getInstance() {
    static UserInfo* const instance = new UserInfo();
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
