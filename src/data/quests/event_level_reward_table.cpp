/*
 * Loads the rewards for reaching each level from event_level_reward into the quest tables'
 * levelRewardList, with a fixed number of reward slots per row.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/quests/info_level_reward.h"
#include "data/quests/quest_tables.h"

namespace {

RecordTable<InfoLevelReward> levelRewardTable() {
    using Reward = InfoLevelReward;
    // Slots are read one at a time: level, then reward1_type, reward1_idx, reward1_cnt, then
    // reward2_type and so on up to Reward::kSlots.
    return {
        .names = {"event_level_reward"},
        .columns = columnsInOrder<Reward>({
            {
                requiredColumn<&Reward::setLevel>("level"),
            },
            interleaved<Reward>({
                columnFamily<&Reward::setSlotType>("reward%d_type", 1, Reward::kSlots),
                columnFamily<&Reward::setSlotIdx>("reward%d_idx", 1, Reward::kSlots),
                columnFamily<&Reward::setSlotCount>("reward%d_cnt", 1, Reward::kSlots),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoLevelReward>& {
            // The existing callback below looks a level up through GetLevelupRewardInfo, so a row
            // for a known level reuses its record, and settleRewards is the finishing step on the
            // record.
            return manager.quests().levelRewardList;
        },
        .keyColumn = "level",
        .existing = [](GameManager& manager,
                       std::int32_t level) { return manager.quests().GetLevelupRewardInfo(level); },
        .finish = [](InfoLevelReward& reward) { reward.settleRewards(); },
    };
}

}  // namespace

GAME_TABLE(event_level_reward_table) { registerTable(registry, levelRewardTable()); }
