/*
 * Describes the event attendance table and registers it. Rows become InfoEventAttend records in
 * eventAttendList, where EventTables::GetInfoEventAttend picks them by event, or by event and
 * week.
 */
#include "data/events/event_tables.h"
#include "data/events/info_event_attend.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEventAttend> eventAttendanceCheckTable() {
    using Attend = InfoEventAttend;
    // Records are keyed by idx alone, so several rows may share an event and a week. No keyColumn
    // is given, which leaves that field at RecordTable's default.
    return {
        .names = {"event_attendance_check"},
        .columns =
            {
                requiredColumn<&Attend::setIdx>("idx"),
                requiredColumn<&Attend::setEventIdx>("event_idx"),
                requiredColumn<&Attend::setWeek>("week"),
                requiredColumn<&Attend::setOrder>("order"),
                requiredColumn<&Attend::setRewardType>("reward_type"),
                requiredColumn<&Attend::setRewardIdx>("reward_idx"),
                requiredColumn<&Attend::setRewardCount>("reward_cnt"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Attend>& {
            return manager.events().eventAttendList;
        },
        .keyOf = &Attend::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_attendance_check_table) { registerTable(registry, eventAttendanceCheckTable()); }
