/*
 * Describes the table of items the daily pick event can draw and registers it. Rows become
 * InfoEventPullItem records in pullItemList, which EventTables::GetInfoEventPullItem filters by
 * day.
 */
#include "data/events/event_tables.h"
#include "data/events/info_event_pull_item.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEventPullItem> eventDaliyPickProbabilityTable() {
    using Item = InfoEventPullItem;
    // The key is idx, not day, so one day can hold many items. The column i_idx is the reward's
    // index and must not be mistaken for that key.
    return {
        .names = {"event_daliy_pick_probability"},
        .columns =
            {
                requiredColumn<&Item::setIdx>("idx"),
                requiredColumn<&Item::setDay>("day"),
                requiredColumn<&Item::setRewardType>("i_type"),
                requiredColumn<&Item::setRewardIdx>("i_idx"),
                requiredColumn<&Item::setRewardCount>("i_count"),
                requiredColumn<&Item::setMaxCount>("i_max"),
                requiredColumn<&Item::setPercent>("i_per"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Item>& {
            return manager.events().pullItemList;
        },
        .keyOf = &Item::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_daliy_pick_probability_table) { registerTable(registry, eventDaliyPickProbabilityTable()); }
