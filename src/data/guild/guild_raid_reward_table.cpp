#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "data/loading/record_table.h"
#include "data/rankings/info_rank_reward.h"

namespace {

// The guild raid's ranking rewards; their week and type stay 0.
RecordTable<InfoRankReward> guildRaidRewardTable() {
    using Reward = InfoRankReward;
    return {
        .names = {"guild_raid_reward"},
        .columns = columnsInOrder<Reward>({
            {
                requiredColumn<&Reward::setIdx>("idx"),
                requiredColumn<&Reward::setRankType>("rank_type"),
                requiredColumn<&Reward::setName>("name"),
            },
            interleaved<Reward>({
                columnFamily<&Reward::setRewardTypeOf>("r_type%d", 1, Reward::kRewards, ColumnRule::Nullable),
                columnFamily<&Reward::setRewardIdxOf>("r_idx%d", 1, Reward::kRewards, ColumnRule::Nullable),
                columnFamily<&Reward::setRewardCountOf>("r_cnt%d", 1, Reward::kRewards, ColumnRule::Nullable),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoRankReward>& {
            return manager.guild().guildRaidRewardList;
        },
        .sameRow =
            [](const InfoRankReward& reward, const JsonRow& row) {
                using record_table_detail::intColumn;
                return reward.getIdx() == intColumn(row, "idx") &&
                       reward.getRankType() == intColumn(row, "rank_type");
            },
    };
}

}  // namespace

GAME_TABLE(guild_raid_reward_table) { registerTable(registry, guildRaidRewardTable()); }
