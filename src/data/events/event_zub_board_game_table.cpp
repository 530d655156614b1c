/*
 * Describes the event_zub_board_game table, whose rows become InfoEventMarble records in
 * EventTables::marbleList. Three columns place the slot, and three numbered column families fill
 * its rewards.
 */
#include "data/events/event_tables.h"
#include "data/events/info_event_marble.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A slot is known by its board group and slot number; a slot may leave its rewards null.
RecordTable<InfoEventMarble> eventZubBoardGameTable() {
    using Slot = InfoEventMarble;
    // Each family runs from number 1 to Slot::kRewards, so reward_type%d stands for reward_type1,
    // reward_type2 and reward_type3. The numbers must start at 1 because the setters take that
    // number and ignore any outside 1 to 3.
    return {
        .names = {"event_zub_board_game"},
        .columns =
            {
                requiredColumn<&Slot::setGroupIdx>("group_idx"),
                requiredColumn<&Slot::setSlotIdx>("slot_idx"),
                requiredColumn<&Slot::setSlotType>("slot_type"),
                columnFamily<&Slot::setRewardType>("reward_type%d", 1, Slot::kRewards, ColumnRule::Nullable),
                columnFamily<&Slot::setRewardIdx>("reward_idx%d", 1, Slot::kRewards, ColumnRule::Nullable),
                columnFamily<&Slot::setRewardCount>("reward_count%d", 1, Slot::kRewards,
                                                    ColumnRule::Nullable),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Slot>& {
            return manager.events().marbleList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // Reads group and slot from the row, since slot 5 of group 1 and slot 5 of group 2
                // are different records.
                return manager.events().GetEventMarble(record_table_detail::intColumn(row, "group_idx"),
                                                       record_table_detail::intColumn(row, "slot_idx"));
            },
    };
}

}  // namespace

GAME_TABLE(event_zub_board_game_table) { registerTable(registry, eventZubBoardGameTable()); }
