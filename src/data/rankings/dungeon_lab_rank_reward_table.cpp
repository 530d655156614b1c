/*
 * Describes the "dungeon_lab_rank_reward" table as InfoRankReward records and registers that
 * description. The bossidx column lands in the record's week field, so sameRow has to name
 * "bossidx" as its week column.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/rank_reward_columns.h"
#include "data/rankings/ranking_tables.h"

namespace {

// The contaminated lab's ranking rewards; the boss index takes the week's place.
RecordTable<InfoRankReward> labRankRewardTable() {
    using Reward = InfoRankReward;
    RecordTable<InfoRankReward> table{
        .names = {"dungeon_lab_rank_reward"},
        .columns =
            {
                requiredColumn<&Reward::setWeekIdx>("bossidx"),
                requiredColumn<&Reward::setType>("type"),
                requiredColumn<&Reward::setIdx>("idx"),
                requiredColumn<&Reward::setRankType>("rank_type"),
                requiredColumn<&Reward::setName>("name"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoRankReward>& {
            // Kept apart from rankRewardList, where a boss index equal to a week index could
            // answer a season lookup.
            return manager.rankings().labRankRewardList;
        },
        .sameRow = [](const InfoRankReward& reward,
                      const JsonRow& row) { return sameRankReward(reward, row, "bossidx"); },
    };
    // Fills entries 1 to 6; entries 7 and 8 keep their initial 0.
    addRankRewardColumns(table.columns, 6);
    return table;
}

}  // namespace

GAME_TABLE(dungeon_lab_rank_reward_table) { registerTable(registry, labRankRewardTable()); }
