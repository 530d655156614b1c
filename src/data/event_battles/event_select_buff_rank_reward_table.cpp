/*
 * Registers the loading of the buff-select event's rank tiers, which combine the columns shared by
 * event rank tiers with a name of their own.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/event_rank_columns.h"
#include "data/event_battles/info_buff_select_reward.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoBuffSelectReward> eventSelectBuffRankRewardTable() {
    using Tier = InfoBuffSelectReward;
    // The shared part gives 3 columns plus 5 rewards of 3 columns each, and the name follows as
    // the 19th.
    return {
        .names = {"event_select_buff_rank_reward"},
        .columns = columnsInOrder<Tier>({
            eventRankTierColumns<Tier>(),
            {requiredColumn<&Tier::setName>("name")},
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Tier>& {
            return manager.eventBattles().buffSelectRewardList;
        },
        .keyOf = &Tier::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_select_buff_rank_reward_table) { registerTable(registry, eventSelectBuffRankRewardTable()); }
