/*
 * Decides whether a field shows its lap-reward box: tiers 1 to kLapTiers are folded into one flag,
 * and a single untaken tier is enough.
 */
#include "scene/hud/map_tile_look.h"

#include "data/world/info_world_map.h"
#include "state/presentation/content_locks.h"

namespace {

constexpr int kLapTimeLock = 60;

}  // namespace

bool showsLapRewardBox(const InfoWorldMap& field) {
    if (!field.getLaptimeBestReward()) return false;
    bool allTaken = true;
    for (int tier = 1; tier <= InfoWorldMap::kLapTiers; ++tier) allTaken = allTaken && field.getLapRewardReceived(tier);
    return !allTaken && ContentLocks::CheckContentLockIdx(kLapTimeLock);
}
