/*
 * Describes the "season_rank_reward" table and registers that description. A row is matched to its
 * record by week_idx, type and idx together, the same three values GetRankReward searches by.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/rank_reward_columns.h"
#include "data/rankings/ranking_tables.h"

namespace {

RecordTable<InfoRankReward> seasonRankRewardTable() {
    using Reward = InfoRankReward;
    RecordTable<InfoRankReward> table{
        .names = {"season_rank_reward"},
        .columns =
            {
                requiredColumn<&Reward::setWeekIdx>("week_idx"),
                requiredColumn<&Reward::setType>("type"),
                requiredColumn<&Reward::setIdx>("idx"),
                requiredColumn<&Reward::setRankType>("rank_type"),
                requiredColumn<&Reward::setName>("name"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoRankReward>& {
            // The event boss raid levels share this list under week -1 and type 8, so a season row
            // must not use that pair.
            return manager.rankings().rankRewardList;
        },
        .sameRow = [](const InfoRankReward& reward,
                      const JsonRow& row) { return sameRankReward(reward, row, "week_idx"); },
    };
    // Fills entries 1 to 4, so getRewardType(4), which counts from 0, reads 0.
    addRankRewardColumns(table.columns, 4);
    return table;
}

}  // namespace

GAME_TABLE(season_rank_reward_table) { registerTable(registry, seasonRankRewardTable()); }
