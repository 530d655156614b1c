/*
 * Decides whether an event drop counts: the drop's own data is tested first, and the player's
 * state is asked only for pass points.
 */
#include "features/world_map/event_drop_rules.h"

#include "data/event_rewards/info_event_drop_item.h"
#include "state/user_info.h"

namespace {

constexpr int kUnlistedIndex = 600;
constexpr int kPassPoints = 18;

bool passPointsCount(int index) {
    const UserInfo& user = UserInfo::getInstance();
    switch (index) {
        case 1: return user.getPassType() == 1;
        case 2: return user.isEvent(56);
        case 3: return user.isEvent(60);
        // Pass points with another index, such as 4, always count.
        default: return true;
    }
}

}  // namespace

namespace event_drop_rules {

bool counts(const InfoEventDropItem* drop) {
    // The negated comparison also turns away a chance that is NaN.
    if (drop == nullptr || !(drop->getDropProb() > 0.0f) || drop->getDropIdx() == kUnlistedIndex || drop->getDropType() == 0)
        return false;
    return drop->getDropType() != kPassPoints || passPointsCount(drop->getDropIdx());
}

}  // namespace event_drop_rules
