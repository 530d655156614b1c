/*
 * Describes how rows of "deck_passive" become InfoDeckPassive records in the deckPassiveList of
 * CharacterTables, and registers that description with the table registry.
 */
#include <string_view>

#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoDeckPassive> deckPassiveTable() {
    // The setters are template arguments, so a renamed setter stops the build, while the column
    // names are plain strings that the compiler cannot check against the data.
    return {
        .names = {"deck_passive"},
        .columns = columnsInOrder<InfoDeckPassive>({
            {
                requiredColumn<&InfoDeckPassive::setIdx>("idx"),
                requiredColumn<&InfoDeckPassive::setNameKey>("name"),
                requiredColumn<&InfoDeckPassive::setDescKey>("desc"),
                requiredColumn<&InfoDeckPassive::setConditionKey>("condition"),
                requiredColumn<&InfoDeckPassive::setType>("type"),
                requiredColumn<&InfoDeckPassive::setMin>("min"),
                requiredColumn<&InfoDeckPassive::setMax>("max"),
                columnFamily<&InfoDeckPassive::setCondition>("condition_%d", 1, InfoDeckPassive::kConditions),
            },
            interleaved<InfoDeckPassive>({
                columnFamily<&InfoDeckPassive::setPassiveKind>("passive_%d", 1, InfoDeckPassive::kBonuses),
                columnFamily<&InfoDeckPassive::setPassiveValue>("value_%d", 1, InfoDeckPassive::kBonuses),
                columnFamily<&InfoDeckPassive::setPassiveAdd>("value_add_%d", 1, InfoDeckPassive::kBonuses),
            }),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoDeckPassive>& {
            // The list is looked up through the manager passed in on each call, so the description
            // itself holds no reference to a CharacterTables and can be built before one is at
            // hand.
            return manager.characters().deckPassiveList;
        },
        .keyOf = &InfoDeckPassive::getIdx,
    };
}

}  // namespace

GAME_TABLE(deck_passive_table) { registerTable(registry, deckPassiveTable()); }
