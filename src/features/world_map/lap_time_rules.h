#pragma once
#include <array>

#include "data/world/info_world_map.h"

// The lap-time rules of a battle field: level n is earned when the best lap in seconds is above 0
// and below limit n (settings 209 to 211); a field is complete when all three levels are received.
namespace lap_time_rules {

std::array<float, InfoWorldMap::kLapTiers> limits();
// Level 1 to 3.
bool earned(const InfoWorldMap& field, int level, const std::array<float, InfoWorldMap::kLapTiers>& limits);
bool complete(const InfoWorldMap& field);
int receivedCount(const InfoWorldMap& field);
bool anyReceived(const InfoWorldMap& field);

}  // namespace lap_time_rules
