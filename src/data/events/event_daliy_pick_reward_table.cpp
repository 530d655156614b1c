#include "data/events/daily_pick_reward.h"
#include "data/events/event_tables.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Every row is a new step whatever the update flag says, so a refresh empties the steps first
// rather than list each twice.
RecordTable<DailyPickReward> eventDaliyPickRewardTable() {
    using Step = DailyPickReward;
    return {
        .names = {"event_daliy_pick_reward"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns =
            {
                requiredColumn<&Step::setIdx>("idx"),
                requiredColumn<&Step::setCount>("count"),
                requiredColumn<&Step::setRewardType>("i_type"),
                requiredColumn<&Step::setRewardIdx>("i_idx"),
                requiredColumn<&Step::setRewardCount>("i_count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Step>& {
            return manager.events().dailyPickRewardList;
        },
    };
}

}  // namespace

GAME_TABLE(event_daliy_pick_reward_table) { registerTable(registry, eventDaliyPickRewardTable()); }
