#pragma once

#include "data/event_battles/event_point_reward.h"

// One point reward of the Halloween dungeon ("event_halloween_dungeon_reward"). Its counts are
// unsigned: a negative one rejects the row.
class InfoHalloweenDungeonReward : public EventPointReward<unsigned int> {
public:
    InfoHalloweenDungeonReward() = default;
};
