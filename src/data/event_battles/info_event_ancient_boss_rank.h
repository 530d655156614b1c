#pragma once

#include "data/event_battles/event_rank_tier.h"

// One rank tier of the ancient-boss event ("event_ancient_boss_rank").
class InfoEventAncientBossRank : public EventRankTier {
public:
    InfoEventAncientBossRank() = default;
};
