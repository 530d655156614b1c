/*
 * Registers one descriptor for the level caps of heroes, pets and creatures. The rows share one
 * record type and are kept apart by the table name, which selects both the list and the lookup.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_max_level.h"
#include "data/loading/record_table.h"

namespace {

// A name added to the descriptor without a branch here would share the hero caps, the fallback for
// whatever is not tested.
RecordList<InfoDataUnitMaxLevel>& unitMaxLevelList(GameManager& manager, std::string_view name) {
    GrowthTables& growth = manager.growth();
    if (name == "pet_data_maxlevel") return growth.petMaxLevelList;
    if (name == "zuvuvor_maxlevel") return growth.zuvuvorMaxLevelList;
    return growth.unitMaxLevelList;
}

RecordTable<InfoDataUnitMaxLevel> unitMaxLevelTable() {
    return {
        .names = {"character_data_maxlevel", "pet_data_maxlevel", "zuvuvor_maxlevel"},
        .columns =
            {
                requiredColumn<&InfoDataUnitMaxLevel::setLevel>("level"),
                requiredColumn<&InfoDataUnitMaxLevel::setMaxLevel>("max_level"),
            },
        .table = [](GameManager& manager, std::string_view name, std::int32_t)
            -> RecordList<InfoDataUnitMaxLevel>& { return unitMaxLevelList(manager, name); },
        .keyColumn = "level",
        .existingRow = [](GameManager& manager, std::string_view name,
                          const JsonRow& row) -> InfoDataUnitMaxLevel* {
            // The level column holds an evolution step here, not a unit level: a row with level 3
            // and max_level 60 means that step 3 allows up to level 60.
            const int step = record_table_detail::intColumn(row, "level");
            GrowthTables& growth = manager.growth();
            if (name == "pet_data_maxlevel") return growth.GetDataPetLevelMax(step, false);
            if (name == "zuvuvor_maxlevel") return growth.GetDataZuvuvorLevelMax(step, false);
            return growth.GetDataUnitLevelMax(step, false);
        },
    };
}

}  // namespace

GAME_TABLE(unit_max_level_table) { registerTable(registry, unitMaxLevelTable()); }
