/*
 * Ties the event table to EventTables::eventList: ten columns feed the setters of InfoEventData,
 * and the descriptor built here goes to the registry.
 */
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Records are keyed by idx, the field GetEventData(int) searches; eventidx is an ordinary column
// here.
RecordTable<InfoEventData> eventTable() {
    using Event = InfoEventData;
    return {
        .names = {"event"},
        .columns =
            {
                requiredColumn<&Event::setIdx>("idx"),
                requiredColumn<&Event::setEventIdx>("eventidx"),
                requiredColumn<&Event::setButtonPosition>("button_position"),
                requiredColumn<&Event::setUrl1>("url_1"),
                requiredColumn<&Event::setUrl2>("url_2"),
                requiredColumn<&Event::setCategory>("category"),
                requiredColumn<&Event::setRewardType>("reward_type"),
                requiredColumn<&Event::setRewardIdx>("reward_idx"),
                requiredColumn<&Event::setPositionX>("position_x"),
                requiredColumn<&Event::setPositionY>("position_y"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Event>& {
            // The lambda spells out its reference return type because a deduced one would drop the
            // reference, and the caller would no longer get the list owned by EventTables.
            return manager.events().eventList;
        },
        .keyOf = &Event::getIdx,
    };
}

}  // namespace

GAME_TABLE(event_table) { registerTable(registry, eventTable()); }
