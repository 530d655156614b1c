#pragma once

#include "data/event_battles/event_point_reward.h"

// One point reward of a mirror-map difficulty ("event_mirror_map_reward"). The row's level picks
// the difficulty's list that holds the record; the record does not keep it.
class InfoMirrorMapReward : public EventPointReward<int> {
public:
    InfoMirrorMapReward() = default;
};
