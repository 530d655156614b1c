/*
 * Registers one descriptor for the three level cost tables, which share their columns but not
 * their lists. The table name picks the list and, separately, the lookup for a row already held;
 * both choices must lead to the same list.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_level.h"
#include "data/loading/record_table.h"

namespace {

// Heroes, pet skills and creatures each have their own level-cost table.
RecordList<InfoDataUnitLevel>& unitExpList(GameManager& manager, std::string_view name) {
    // The hero list is the fallback for any name not tested here, not only for character_data_exp.
    GrowthTables& growth = manager.growth();
    if (name == "pet_data_exp") return growth.petLevelList;
    if (name == "zuvuvor_levelup") return growth.zuvuvorLevelList;
    return growth.unitLevelList;
}

RecordTable<InfoDataUnitLevel> unitExpTable() {
    return {
        .names = {"character_data_exp", "pet_data_exp", "zuvuvor_levelup"},
        .columns =
            {
                requiredColumn<&InfoDataUnitLevel::setLevel>("level"),
                requiredColumn<&InfoDataUnitLevel::setCount>("count"),
                requiredColumn<&InfoDataUnitLevel::setGold>("gold"),
            },
        .table = [](GameManager& manager, std::string_view name,
                    std::int32_t) -> RecordList<InfoDataUnitLevel>& { return unitExpList(manager, name); },
        .keyColumn = "level",
        // The tables' own lookups, which count levels below 2 as 1.
        .existingRow = [](GameManager& manager, std::string_view name,
                          const JsonRow& row) -> InfoDataUnitLevel* {
            // Because of that rule a row with level 0 is looked up as level 1 and can meet the
            // record of level 1, while a row with level 2 looks for its own.
            const int level = record_table_detail::intColumn(row, "level");
            GrowthTables& growth = manager.growth();
            if (name == "pet_data_exp") return growth.GetDataPetLevel(level, false);
            if (name == "zuvuvor_levelup") return growth.GetDataZuvuvorLevel(level, false);
            return growth.GetDataUnitLevel(level, false);
        },
    };
}

}  // namespace

GAME_TABLE(unit_exp_table) { registerTable(registry, unitExpTable()); }
