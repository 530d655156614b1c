/*
 * Registers one descriptor that serves three evolution cost tables with the same columns. The
 * table name decides twice: which list holds the rows, and which lookup finds the row a refresh
 * rewrites.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_evolution.h"
#include "data/loading/record_table.h"

namespace {

// Any name but the two tested gets the hero list, so a further table needs its own branch here and
// in existingRow, or its rows land among the hero costs.
RecordList<InfoDataUnitEvolution>& unitEvolutionList(GameManager& manager, std::string_view name) {
    GrowthTables& growth = manager.growth();
    if (name == "pet_data_evolution") return growth.petEvolutionList;
    if (name == "zuvuvor_evolution") return growth.zuvuvorEvolutionList;
    return growth.unitEvolutionList;
}

RecordTable<InfoDataUnitEvolution> unitEvolutionTable() {
    return {
        .names = {"character_data_evolution", "pet_data_evolution", "zuvuvor_evolution"},
        .columns =
            {
                requiredColumn<&InfoDataUnitEvolution::setLevel>("level"),
                requiredColumn<&InfoDataUnitEvolution::setPiece>("piece"),
                requiredColumn<&InfoDataUnitEvolution::setGold>("gold"),
            },
        .table = [](GameManager& manager, std::string_view name, std::int32_t)
            -> RecordList<InfoDataUnitEvolution>& { return unitEvolutionList(manager, name); },
        .keyColumn = "level",
        .existingRow = [](GameManager& manager, std::string_view name,
                          const JsonRow& row) -> InfoDataUnitEvolution* {
            // The lookup depends on the table name as well as the step, so it takes the whole row
            // and reads the key itself.
            const int step = record_table_detail::intColumn(row, "level");
            GrowthTables& growth = manager.growth();
            if (name == "pet_data_evolution") return growth.GetDataPetEvolution(step, false);
            if (name == "zuvuvor_evolution") return growth.GetDataZuvuvorEvolution(step, false);
            return growth.GetDataUnitEvolution(step, false);
        },
    };
}

}  // namespace

GAME_TABLE(unit_evolution_table) { registerTable(registry, unitEvolutionTable()); }
