/*
 * Loads the game_event table into EventTables::dailyEventList through a descriptor of four
 * columns, keyed by idx.
 */
#include "data/events/event_tables.h"
#include "data/events/info_daily_event.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// The desc column holds a language key and not the text itself: setDesc stores it unchanged, and
// InfoDailyEvent::getDesc translates it when asked.
RecordTable<InfoDailyEvent> gameEventTable() {
    using Daily = InfoDailyEvent;
    return {
        .names = {"game_event"},
        .columns =
            {
                requiredColumn<&Daily::setIdx>("idx"),
                requiredColumn<&Daily::setType>("type"),
                requiredColumn<&Daily::setRidx>("ridx"),
                requiredColumn<&Daily::setDesc>("desc"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Daily>& {
            return manager.events().dailyEventList;
        },
        .keyOf = &Daily::getIdx,
    };
}

}  // namespace

GAME_TABLE(game_event_table) { registerTable(registry, gameEventTable()); }
