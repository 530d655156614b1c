/*
 * Keeps one week-mission count per event type. A write outside 0..kWeekMissionTypes-1 is dropped,
 * and the vector grows to full size on the first accepted write, so reads before that give 0.
 */
#include "state/user_info.h"

void UserInfo::setWeekMissionCount(int eventType, int count) {
    if (eventType < 0 || eventType >= kWeekMissionTypes) return;
    if (weekMissionCounts.size() < static_cast<std::size_t>(kWeekMissionTypes)) weekMissionCounts.resize(kWeekMissionTypes);
    weekMissionCounts[static_cast<std::size_t>(eventType)] = count;
}

int UserInfo::getWeekMissionCount(int eventType) const {
    if (eventType < 0 || static_cast<std::size_t>(eventType) >= weekMissionCounts.size()) return 0;
    return weekMissionCounts[static_cast<std::size_t>(eventType)];
}
