/*
 * Answers the lap-time reward questions from a field's stored best lap and received flags; nothing
 * is cached here, so a change to the record counts at the next call.
 */
#include "features/world_map/lap_time_rules.h"

#include "data/e_setting.h"
#include "data/game_manager.h"

namespace lap_time_rules {

std::array<float, InfoWorldMap::kLapTiers> limits() {
    return {GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_1),
            GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_2),
            GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_3)};
}

bool earned(const InfoWorldMap& field, int level, const std::array<float, InfoWorldMap::kLapTiers>& limits) {
    if (level < 1 || level > InfoWorldMap::kLapTiers) return false;
    // The record is in milliseconds and the limits in seconds: 12500 becomes 12.5, which earns a
    // level with limit 13 but not one with limit 12.5.
    const float seconds = static_cast<float>(field.getLapTime()) / 1000.0f;
    return seconds > 0.0f && seconds < limits[static_cast<std::size_t>(level - 1)];
}

int receivedCount(const InfoWorldMap& field) {
    int count = 0;
    for (int level = 1; level <= InfoWorldMap::kLapTiers; ++level)
        if (field.getLapRewardReceived(level)) ++count;
    return count;
}

bool complete(const InfoWorldMap& field) { return receivedCount(field) == InfoWorldMap::kLapTiers; }

bool anyReceived(const InfoWorldMap& field) { return receivedCount(field) > 0; }

}  // namespace lap_time_rules
