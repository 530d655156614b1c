/*
 * Registers the hero reinforcement costs, a single table keyed by level, whose lookup lets a
 * refresh find the record it already holds.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_reinforce.h"
#include "data/loading/record_table.h"

namespace {

// The columns name the setters of InfoDataUnitEvolution, where they are declared; a change to them
// there also reaches the evolution costs.
RecordTable<InfoDataUnitReinforce> unitReinforceTable() {
    return {
        .names = {"character_data_reinforce"},
        .columns =
            {
                requiredColumn<&InfoDataUnitEvolution::setLevel>("level"),
                requiredColumn<&InfoDataUnitEvolution::setPiece>("piece"),
                requiredColumn<&InfoDataUnitEvolution::setGold>("gold"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t)
            -> RecordList<InfoDataUnitReinforce>& { return manager.growth().unitReinforceList; },
        .keyColumn = "level",
        .existing = [](GameManager& manager,
                       std::int32_t level) { return manager.growth().GetDataUnitReinforce(level, false); },
    };
}

}  // namespace

GAME_TABLE(unit_reinforce_table) { registerTable(registry, unitReinforceTable()); }
