/*
 * Describes the hand game's reward slots and registers the table. Rows become InfoEventHand
 * records in handList, which EventTables::GetEventHandByMission filters by mission type.
 */
#include "data/events/event_tables.h"
#include "data/events/info_event_hand.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEventHand> eventHandGameRewardTable() {
    using Slot = InfoEventHand;
    // The key is slot_idx alone; mission_type takes no part in it, so slot numbers have to differ
    // across missions for their rows to stay separate records.
    return {
        .names = {"event_hand_game_reward"},
        .columns =
            {
                requiredColumn<&Slot::setMissionType>("mission_type"),
                requiredColumn<&Slot::setIndex>("slot_idx"),
                requiredColumn<&Slot::setMissionCount>("mission_count"),
                requiredColumn<&Slot::setRewardType>("reward_type"),
                requiredColumn<&Slot::setRewardIndex>("reward_idx"),
                requiredColumn<&Slot::setRewardCount>("reward_count"),
                requiredColumn<&Slot::setRewardProb>("slot_prob"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Slot>& {
            return manager.events().handList;
        },
        .keyColumn = "slot_idx",
        .keyOf = &Slot::getIndex,
    };
}

}  // namespace

GAME_TABLE(event_hand_game_reward_table) { registerTable(registry, eventHandGameRewardTable()); }
