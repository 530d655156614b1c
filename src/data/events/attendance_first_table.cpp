#include "data/events/event_tables.h"
#include "data/events/info_newbee_attend.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// The newcomer and the returning-player series share the table: a day is known by day and
// series, and a refresh rewrites the record of both.
RecordTable<InfoNewbeeAttend> attendanceFirstTable() {
    using Attend = InfoNewbeeAttend;
    return {
        .names = {"attendance_first"},
        .columns =
            {
                requiredColumn<&Attend::setDay>("day"),
                requiredColumn<&Attend::setType>("type"),
                requiredColumn<&Attend::setRewardType>("reward"),
                requiredColumn<&Attend::setRewardIdx>("idx"),
                requiredColumn<&Attend::setRewardCount>("count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Attend>& {
            return manager.events().newbeeAttendList;
        },
        .sameRow =
            [](const Attend& record, const JsonRow& row) {
                return record.getDay() == record_table_detail::intColumn(row, "day") &&
                       record.getType() == record_table_detail::intColumn(row, "type");
            },
    };
}

}  // namespace

GAME_TABLE(attendance_first_table) { registerTable(registry, attendanceFirstTable()); }
