/*
 * Describes the attendance table, one reward per day, and registers it. Rows become InfoAttend
 * records in the attendList of EventTables.
 */
#include "data/events/event_tables.h"
#include "data/events/info_attend.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoAttend> attendanceTable() {
    using Attend = InfoAttend;
    // The day is the key; idx is the index of the reward, not of the row, and reward fills the
    // reward type.
    return {
        .names = {"attendance"},
        .columns =
            {
                requiredColumn<&Attend::setDay>("day"),
                requiredColumn<&Attend::setRewardType>("reward"),
                requiredColumn<&Attend::setRewardIdx>("idx"),
                requiredColumn<&Attend::setRewardCount>("count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Attend>& {
            return manager.events().attendList;
        },
        .keyColumn = "day",
        .keyOf = &Attend::getDay,
    };
}

}  // namespace

GAME_TABLE(attendance_table) { registerTable(registry, attendanceTable()); }
