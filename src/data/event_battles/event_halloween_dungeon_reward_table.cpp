/*
 * Turns rows of "event_halloween_dungeon_reward" into reward records, found again by their index.
 * The index and point columns are followed by the reward slots, whose column names come from
 * patterns.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/event_reward_columns.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Counts are unsigned: a negative one rejects the row.
RecordTable<InfoHalloweenDungeonReward> eventHalloweenDungeonRewardTable() {
    using Reward = InfoHalloweenDungeonReward;
    // The slot number replaces %d, so a slot 2 reads reward2_type, reward2_idx and reward2_count.
    return {
        .names = {"event_halloween_dungeon_reward"},
        .columns = columnsInOrder<Reward>({
            {requiredColumn<&Reward::setIdx>("idx"), requiredColumn<&Reward::setPoint>("point")},
            eventRewardColumns<Reward>("reward%d_type", "reward%d_idx", "reward%d_count"),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Reward>& {
            return manager.eventBattles().halloweenDungeonRewardList;
        },
        .keyOf = &Reward::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_halloween_dungeon_reward_table) {
    registerTable(registry, eventHalloweenDungeonRewardTable());
}
