/*
 * Describes the special event table as data: the columns a row has to carry, the setter each value
 * goes to, the list that holds the records and the key that identifies them. The description is
 * then handed to the registry.
 */
#include "data/events/event_tables.h"
#include "data/events/info_special_event.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A row is checked whole before its record is made or rewritten, so a row failing at its reward
// leaves no half-written special event behind.
RecordTable<InfoSpecialEvent> specialEventTable() {
    using Special = InfoSpecialEvent;
    // Designated initializers have to follow the declaration order of the struct's members. The
    // key column and keyOf must stay a pair: event_idx is written by setEventIdx and read back by
    // getEventIdx.
    return {
        .names = {"special_event"},
        .columns =
            {
                requiredColumn<&Special::setEventIdx>("event_idx"),
                requiredColumn<&Special::setStartDate>("start_date"),
                requiredColumn<&Special::setEndDate>("end_date"),
                requiredColumn<&Special::setInitializeTermDay>("initialize_termday"),
                requiredColumn<&Special::setEventType>("event_type"),
                requiredColumn<&Special::setEventTitle>("event_title"),
                requiredColumn<&Special::setEventCount>("event_count"),
                requiredColumn<&Special::setRewardType>("reward_type"),
                requiredColumn<&Special::setRewardIdx>("reward_idx"),
                requiredColumn<&Special::setRewardCount>("reward_count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Special>& {
            // The lambda spells out its reference return type because a deduced one would return a
            // copy of the list.
            return manager.events().specialEventList;
        },
        .keyColumn = "event_idx",
        .keyOf = &Special::getEventIdx,
    };
}

}  // namespace

GAME_TABLE(special_event_table) { registerTable(registry, specialEventTable()); }
