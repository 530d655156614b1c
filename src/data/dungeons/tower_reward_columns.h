/*
 * Builds the reward columns for TowerRewards once, and lets other record types add them to the end
 * of their own column lists.
 */
#pragma once
#include <vector>

#include "data/dungeons/info_dungeon_tower.h"
#include "data/loading/column.h"

// The three rewards of a tower level or floor, read reward by reward.
inline std::vector<Column<TowerRewards>> towerRewardColumns() {
    // The order is reward_type1, reward_idx1, reward_value1, then reward_type2 and so on.
    return interleaved<TowerRewards>({
        columnFamily<&TowerRewards::setRewardTypeOf>("reward_type%d", 1, TowerRewards::kRewards),
        columnFamily<&TowerRewards::setRewardIdxOf>("reward_idx%d", 1, TowerRewards::kRewards),
        columnFamily<&TowerRewards::setRewardCountOf>("reward_value%d", 1, TowerRewards::kRewards),
    });
}

// Column<Record> must be constructible from Column<TowerRewards>, or the call does not compile.
// Columns already in the list keep their place.
template <class Record>
void appendTowerRewardColumns(std::vector<Column<Record>>& columns) {
    for (const Column<TowerRewards>& column : towerRewardColumns()) columns.emplace_back(column);
}
