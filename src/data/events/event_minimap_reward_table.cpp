/*
 * Describes the event minimap's rewards and registers the table. Rows become
 * InfoEventTileMapReward records in the tileMapRewardList of EventTables.
 */
#include "data/events/event_tables.h"
#include "data/events/info_event_tile_map_reward.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEventTileMapReward> eventMinimapRewardTable() {
    using Reward = InfoEventTileMapReward;
    // Two pairs of columns are easy to swap: type belongs to the row and reward_type to what it
    // gives, while idx is the record's key and reward_idx the reward's index.
    return {
        .names = {"event_minimap_reward"},
        .columns =
            {
                requiredColumn<&Reward::setIdx>("idx"),
                requiredColumn<&Reward::setType>("type"),
                requiredColumn<&Reward::setRewardType>("reward_type"),
                requiredColumn<&Reward::setRewardIdx>("reward_idx"),
                requiredColumn<&Reward::setRewardCount>("reward_count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Reward>& {
            return manager.events().tileMapRewardList;
        },
        .keyOf = &Reward::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_minimap_reward_table) { registerTable(registry, eventMinimapRewardTable()); }
