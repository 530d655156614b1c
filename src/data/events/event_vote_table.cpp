/*
 * Describes the event_vote table: six columns fill an InfoEventVote, the records live in
 * EventTables::voteList, and the descriptor goes to the registry.
 */
#include "data/events/event_tables.h"
#include "data/events/info_event_vote.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A vote is known by its day and its number within the day.
RecordTable<InfoEventVote> eventVoteTable() {
    using Vote = InfoEventVote;
    return {
        .names = {"event_vote"},
        .columns =
            {
                requiredColumn<&Vote::setDay>("day"),
                requiredColumn<&Vote::setIdx>("idx"),
                requiredColumn<&Vote::setType>("type"),
                requiredColumn<&Vote::setQuestion>("question"),
                requiredColumn<&Vote::setAnswer1>("answer1"),
                requiredColumn<&Vote::setAnswer2>("answer2"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Vote>& {
            return manager.events().voteList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // Vote numbers may repeat from day to day, so both columns are read from the row
                // before searching. A row with day 2 and idx 1 finds that vote and not the one of
                // day 1 with the same idx; matching on idx alone would mix up the two.
                return manager.events().GetEventVote(record_table_detail::intColumn(row, "day"),
                                                     record_table_detail::intColumn(row, "idx"));
            },
    };
}

}  // namespace

GAME_TABLE(event_vote_table) { registerTable(registry, eventVoteTable()); }
