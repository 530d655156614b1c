/*
 * Describes the reward rows of "seedtribe_reward" and registers them for loading into
 * tribeTowerRewardList. A row is one idx followed by a fixed number of rewards, each spread over
 * three columns.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TribeRewards = InfoTribeTowerReward;

// Always new rows, emptied first in a refresh.
RecordTable<TribeRewards> seedtribeRewardTable() {
    // interleaved takes one column from each family in turn, so the order is reward1_type,
    // reward1_idx, reward1_cnt, then reward2_type. All three families share the bound kRewards,
    // which keeps the type, index and count of a reward together.
    return {
        .names = {"seedtribe_reward"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns = columnsInOrder<TribeRewards>({
            {requiredColumn<&TribeRewards::setIdx>("idx")},
            interleaved<TribeRewards>({
                columnFamily<&TribeRewards::setRewardTypeOf>("reward%d_type", 1, TribeRewards::kRewards),
                columnFamily<&TribeRewards::setRewardIdxOf>("reward%d_idx", 1, TribeRewards::kRewards),
                columnFamily<&TribeRewards::setRewardCountOf>("reward%d_cnt", 1, TribeRewards::kRewards),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<TribeRewards>& {
            return manager.dungeons().tribeTowerRewardList;
        },
    };
}

}  // namespace

GAME_TABLE(seedtribe_reward_table) { registerTable(registry, seedtribeRewardTable()); }
