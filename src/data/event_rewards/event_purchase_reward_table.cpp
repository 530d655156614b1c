/*
 * Describes how rows of the purchase reward table become InfoPurchaseReward records and hands that
 * description to the table registry. A row carries one amount and its numbered rewards; the amount
 * is the key, and the records land in the purchaseRewardList that the lookups of EventRewardTables
 * search.
 */
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_purchase_reward.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A tier is known by the amount that reaches it.
RecordTable<InfoPurchaseReward> eventPurchaseRewardTable() {
    using Tier = InfoPurchaseReward;
    // Interleaving puts reward_type1, reward_idx1 and reward_count1 before reward_type2, so value
    // and five rewards of three make 16 columns.
    return {
        .names = {"event_purchase_reward"},
        .columns = columnsInOrder<Tier>({
            {requiredColumn<&Tier::setValue>("value")},
            interleaved<Tier>({
                columnFamily<&Tier::setRewardType>("reward_type%d", 1, Tier::kRewards),
                columnFamily<&Tier::setRewardIdx>("reward_idx%d", 1, Tier::kRewards),
                columnFamily<&Tier::setRewardCount>("reward_count%d", 1, Tier::kRewards),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Tier>& {
            return manager.eventRewards().purchaseRewardList;
        },
        .keyColumn = "value",
        .keyOf = &Tier::getValue,
    };
}

}  // namespace

GAME_TABLE(event_purchase_reward_table) { registerTable(registry, eventPurchaseRewardTable()); }
