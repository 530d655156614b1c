#include <string>
#include <string_view>

#include "data/events/day_of_week_local_push.h"
#include "data/events/event_tables.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// The time text must hold at least the hour; an empty one has no piece to read it from.
struct PushTime {
    using Read = std::string;
    static std::string to(const std::string& text) { return text; }
    static constexpr std::string_view kInvalid = "Empty";
    static bool valid(const std::string& text) { return !text.empty(); }
};

// Every row is a new notification whatever the update flag says, so a refresh empties the
// schedule first rather than schedule each notification twice.
RecordTable<DayOfWeekLocalPush> eventDailyPostTable() {
    using Push = DayOfWeekLocalPush;
    return {
        .names = {"event_daily_post"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns =
            {
                requiredColumn<&Push::setNotiIdx>("idx"),
                requiredColumn<&Push::setWeekIdx>("weekidx"),
                requiredColumn<&Push::setTime, PushTime>("time"),
                requiredColumn<&Push::setTitle>("name"),
                requiredColumn<&Push::setDesc>("desc"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Push>& {
            return manager.events().localPushList;
        },
    };
}

}  // namespace

GAME_TABLE(event_daily_post_table) { registerTable(registry, eventDailyPostTable()); }
