/*
 * Keeps the event vote numbers and flags on the player, along with the mirror map's points and
 * reward lists by level. Reading a vote slot outside the range gives 0 or false, and writing a
 * mirror level outside it changes nothing.
 */
#include <cstddef>
#include <utility>

#include "state/user_info.h"

namespace {

constexpr int kVoteSlots = 3;

bool voteSlotInside(int slot) { return slot >= 0 && slot < kVoteSlots; }

bool mirrorPointLevelInside(int level) { return level >= 0 && level < UserInfo::kMirrorLevels; }

}  // namespace

int UserInfo::getEventVoteValueA(int slot) const {
    // Index 0 holds the vote index, so the pairs start at 1: slot 2 reads values[5] here and
    // values[6] in getEventVoteValueB.
    return voteSlotInside(slot) ? eventVoteValues.values[static_cast<std::size_t>(1 + 2 * slot)] : 0;
}

int UserInfo::getEventVoteValueB(int slot) const {
    return voteSlotInside(slot) ? eventVoteValues.values[static_cast<std::size_t>(2 + 2 * slot)] : 0;
}

bool UserInfo::getEventVoteFlag(int slot) const {
    return voteSlotInside(slot) && eventVoteValues.flags[static_cast<std::size_t>(slot)];
}

void UserInfo::setEventVote(int voteIndex, const std::array<int, 6>& slotValues, const std::array<bool, 3>& slotFlags) {
    eventVoteValues.values[0] = voteIndex;
    // Shifted by one to leave values[0] to the vote index.
    for (std::size_t i = 0; i < slotValues.size(); ++i) eventVoteValues.values[i + 1] = slotValues[i];
    eventVoteValues.flags = slotFlags;
}

void UserInfo::setMirrorMapTotalPoint(int level, int points) {
    if (mirrorPointLevelInside(level)) mirrorMapPoints[static_cast<std::size_t>(level)] = points;
}

void UserInfo::setMirrorMapRewards(int level, std::vector<int> rewards) {
    if (mirrorPointLevelInside(level)) mirrorMapRewardLists[static_cast<std::size_t>(level)] = std::move(rewards);
}
