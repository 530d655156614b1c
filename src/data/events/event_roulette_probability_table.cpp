/*
 * Describes the event_roulette_probability table: seven columns, each tied to an InfoRoulette
 * setter, the list that holds the records, and a lookup that finds the record belonging to a row.
 * The finished descriptor is handed to the registry. List and lookup both go through
 * manager.events(), so they work on the same records.
 */
#include "data/events/event_tables.h"
#include "data/events/info_roulette.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A slot is known by its roulette type and slot number: the same number under another type is
// another slot.
RecordTable<InfoRoulette> eventRouletteProbabilityTable() {
    using Slot = InfoRoulette;
    return {
        .names = {"event_roulette_probability"},
        .columns =
            {
                requiredColumn<&Slot::setEventidx>("eventidx"),
                requiredColumn<&Slot::setType>("type"),
                requiredColumn<&Slot::setIdx>("idx"),
                requiredColumn<&Slot::setRewardType>("reward_type"),
                requiredColumn<&Slot::setRewardIdx>("reward_idx"),
                requiredColumn<&Slot::setRewardCount>("reward_count"),
                requiredColumn<&Slot::setProb>("prob"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Slot>& {
            return manager.events().rouletteList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // The key spans two columns, so a lookup stands here where other tables name one
                // getter. With slots (type 1, idx 3) and (type 2, idx 3), a row of type 2 and idx
                // 3 finds the second. The GetInfoRoulette overload taking only a type would answer
                // that type's first slot for each of its rows.
                return manager.events().GetInfoRoulette(record_table_detail::intColumn(row, "type"),
                                                        record_table_detail::intColumn(row, "idx"));
            },
    };
}

}  // namespace

GAME_TABLE(event_roulette_probability_table) { registerTable(registry, eventRouletteProbabilityTable()); }
