#pragma once
#include <vector>

#include "data/event_battles/event_rank_tier.h"
#include "data/event_battles/event_reward_columns.h"
#include "data/loading/column.h"

// The columns every event rank tier starts with: index, ranks, then each reward's type, index and
// count in turn ("reward_type1", "reward_idx1", "reward_count1", "reward_type2", ...).
template <class Tier>
std::vector<Column<Tier>> eventRankTierColumns() {
    return columnsInOrder<Tier>({
        {
            requiredColumn<&EventRankTier::setIdx>("idx"),
            requiredColumn<&EventRankTier::setRankMin>("rank_min"),
            requiredColumn<&EventRankTier::setRankMax>("rank_max"),
        },
        eventRewardColumns<Tier>("reward_type%d", "reward_idx%d", "reward_count%d"),
    });
}
