#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_ads_draw_reward.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Emptied before every pass, refreshes included. Each loaded slot is offered in the player state,
// on the main thread that owns it.
RecordTable<InfoEventADSDrawReward> eventAdsDrawRewardTable() {
    using Slot = InfoEventADSDrawReward;
    return {
        .names = {"event_ads_draw_reward"},
        .rules = {.empty = EmptyFirst::EveryPass},
        .columns =
            {
                requiredColumn<&Slot::setIdx>("idx"),
                requiredColumn<&Slot::setRewardType>("reward_type"),
                requiredColumn<&Slot::setRewardIdx>("reward_idx"),
                requiredColumn<&Slot::setRewardCount>("reward_count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Slot>& {
            return manager.eventRewards().adsDrawRewardList;
        },
        .keyOf = &Slot::getIdx,
        .afterRow = [](GameManager& manager, std::int32_t idx) { manager.eventRewards().MarkAdsDrawSlot(idx); },
    };
}

}  // namespace

GAME_TABLE(event_ads_draw_reward_table) { registerTable(registry, eventAdsDrawRewardTable()); }
