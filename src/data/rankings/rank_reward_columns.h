#pragma once
#include <vector>

#include "data/loading/column.h"
#include "data/rankings/info_rank_reward.h"

// The reward entries 1 to `count` of a rank-reward row, read entry by entry, 0 when null.
inline void addRankRewardColumns(std::vector<Column<InfoRankReward>>& columns, int count) {
    using Reward = InfoRankReward;
    for (const Column<Reward>& member : interleaved<Reward>({
             columnFamily<&Reward::setRewardTypeOf>("reward_type%d", 1, count, ColumnRule::Nullable),
             columnFamily<&Reward::setRewardIdxOf>("reward_idx%d", 1, count, ColumnRule::Nullable),
             columnFamily<&Reward::setRewardCountOf>("reward_count%d", 1, count, ColumnRule::Nullable),
         }))
        columns.push_back(member);
}

// Whether a rank-reward record is the row's: its week (or boss) column, its type and its idx.
inline bool sameRankReward(const InfoRankReward& reward, const JsonRow& row, const char* weekColumn) {
    using record_table_detail::intColumn;
    return reward.getWeekIdx() == intColumn(row, weekColumn) && reward.getType() == intColumn(row, "type") &&
           reward.getIdx() == intColumn(row, "idx");
}
