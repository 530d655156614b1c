/*
 * Gathers rewards in a map keyed by index, so repeats merge as they are added and the lists come
 * out already sorted.
 */
#include "net/messages/frame/reward_summary.h"

#include "state/user_info.h"

namespace {

constexpr int kPassPointReward = 18;
// The passes whose points the toast shows, by reward index.
constexpr int kSeasonPassPoints = 1;
constexpr int kEventPassPoints = 2;
constexpr int kEventPass2Points = 3;
constexpr int kSeasonPassType = 1;
constexpr int kEventPassEvent = 56;
constexpr int kEventPass2Event = 60;

bool passIsOn(int index) {
    const UserInfo& user = UserInfo::getInstance();
    switch (index) {
        case kSeasonPassPoints:
            return user.getPassType() == kSeasonPassType;
        case kEventPassPoints:
            return user.isEvent(kEventPassEvent);
        case kEventPass2Points:
            return user.isEvent(kEventPass2Event);
        default:
            return false;
    }
}

}  // namespace

bool RewardSummary::isHiddenPassPoint(const StructReward& reward) {
    // A pass point whose index is not 1, 2 or 3 counts as off too.
    return reward.type == kPassPointReward && !passIsOn(reward.index);
}

void RewardSummary::add(const StructReward& reward) {
    if (isHiddenPassPoint(reward)) {
        // An entry already at index 0 stays as it is.
        entries.try_emplace(0, 0, 0);
        return;
    }
    const auto [entry, added] = entries.try_emplace(reward.index, reward.type, reward.count);
    // Type 4 with count 10, then type 5 with count 5, both at index 7, give kind 4 and count 15.
    if (!added) entry->second.second += reward.count;
}

RewardSummary::Lists RewardSummary::lists() const {
    Lists lists;
    // The three vectors grow together, so one position describes one entry.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        lists.indexes.push_back(entry->first);
        lists.kinds.push_back(entry->second.first);
        lists.counts.push_back(entry->second.second);
    }
    return lists;
}
