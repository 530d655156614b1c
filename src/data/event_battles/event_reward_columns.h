#pragma once
#include <vector>

#include "data/event_battles/event_reward_slots.h"
#include "data/loading/column.h"

// The reward columns of a record with reward slots, in reading order: each reward's type, index
// and count in turn, named by the three patterns ("reward_type%d" or "reward%d_type").
template <class Record>
std::vector<Column<Record>> eventRewardColumns(const char* type, const char* idx, const char* count,
                                               ColumnRule rule = ColumnRule::Required) {
    using Slots = typename Record::Slots;
    std::vector<Column<Record>> columns;
    for (const Column<Slots>& reward : interleaved<Slots>({
             columnFamily<&Slots::setRewardType>(type, 1, Slots::kRewards, rule),
             columnFamily<&Slots::setRewardIdx>(idx, 1, Slots::kRewards, rule),
             columnFamily<&Slots::setRewardCount>(count, 1, Slots::kRewards, rule),
         })) {
        columns.push_back(reward);
    }
    return columns;
}
