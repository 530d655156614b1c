/*
 * Describes the event boss raid levels as InfoRankReward records in rankRewardList, the list the
 * season rows also use. No column supplies a week or a type, so finish stamps fixed ones, and
 * existing searches by that same pair and the level.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/rank_reward_columns.h"
#include "data/rankings/ranking_tables.h"

namespace {

// The levels of the event boss raid, filed among the season rank rewards as week -1, type 8.
constexpr int kRaidWeek = -1;
constexpr int kRaidType = 8;
constexpr int kRaidRewards = 3;

RecordTable<InfoRankReward> eventBossRaidTable() {
    using Reward = InfoRankReward;
    // The level column is read twice: level 5 gives both idx 5 and rank type 5.
    RecordTable<InfoRankReward> table{
        .names = {"event_boss_raid"},
        .columns =
            {
                requiredColumn<&Reward::setIdx>("level"),
                requiredColumn<&Reward::setRankType>("level"),
                requiredColumn<&Reward::setName>("name"),
                requiredColumn<&Reward::setHp>("hp"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoRankReward>& {
            return manager.rankings().rankRewardList;
        },
        .keyColumn = "level",
        .existing =
            [](GameManager& manager, std::int32_t level) {
                return manager.rankings().GetRankReward(kRaidWeek, kRaidType, level);
            },
        .finish =
            [](InfoRankReward& reward) {
                // These two values must equal the ones existing searches with, or a level already
                // loaded would not be found again.
                reward.setWeekIdx(kRaidWeek);
                reward.setType(kRaidType);
                // The setters count from 1, so this clears entry 4, which getRewardType(3) reads.
                reward.setRewardTypeOf(kRaidRewards + 1, 0);
                reward.setRewardIdxOf(kRaidRewards + 1, 0);
                reward.setRewardCountOf(kRaidRewards + 1, 0);
            },
    };
    addRankRewardColumns(table.columns, kRaidRewards);
    return table;
}

}  // namespace

GAME_TABLE(event_boss_raid_table) { registerTable(registry, eventBossRaidTable()); }
