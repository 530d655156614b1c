/*
 * Loads reward sets from piru_pub_dungeon_reward into PubTables::pubDungeonRewardList, each row
 * holding a whole set that is looked up by its reward_idx.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_dungeon_reward.h"
#include "data/pub/pub_tables.h"

namespace {

// The five entries are read entry by entry: type, index, count and chance of 1, then of 2, ...
RecordTable<InfoPubDungeonReward> piruPubDungeonRewardTable() {
    using Reward = InfoPubDungeonReward;
    // The column order is reward_idx, d_type1, d_idx1, d_cnt1, d_prob1, d_type2 and so on, which
    // makes 1 + 5 * 4 = 21 columns. All four families run to the same Reward::kEntries, so every
    // entry has its full set of fields.
    return {
        .names = {"piru_pub_dungeon_reward"},
        .columns = columnsInOrder<Reward>({
            {requiredColumn<&Reward::setRewardIdx>("reward_idx")},
            interleaved<Reward>({
                columnFamily<&Reward::setType>("d_type%d", 1, Reward::kEntries),
                columnFamily<&Reward::setIdx>("d_idx%d", 1, Reward::kEntries),
                columnFamily<&Reward::setCount>("d_cnt%d", 1, Reward::kEntries),
                columnFamily<&Reward::setProb>("d_prob%d", 1, Reward::kEntries),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Reward>& {
            return manager.pub().pubDungeonRewardList;
        },
        .keyColumn = "reward_idx",
        .keyOf = &Reward::getRewardIdx,
    };
}

}  // namespace

GAME_TABLE(piru_pub_dungeon_reward_table) { registerTable(registry, piruPubDungeonRewardTable()); }
