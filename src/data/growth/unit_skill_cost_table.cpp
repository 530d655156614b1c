/*
 * Registers the hero skill costs, a single table keyed by level, with the list and the lookup both
 * taken from the growth tables.
 */
#include <string_view>

#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_skill.h"
#include "data/loading/record_table.h"

namespace {

// The setters belong to InfoDataUnitLevel, which InfoDataUnitSkill extends without adding
// anything, so a change to them also affects the level costs.
RecordTable<InfoDataUnitSkill> unitSkillCostTable() {
    return {
        .names = {"character_data_skill"},
        .columns =
            {
                requiredColumn<&InfoDataUnitLevel::setLevel>("level"),
                requiredColumn<&InfoDataUnitLevel::setCount>("count"),
                requiredColumn<&InfoDataUnitLevel::setGold>("gold"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoDataUnitSkill>& {
            return manager.growth().unitSkillList;
        },
        .keyColumn = "level",
        .existing = [](GameManager& manager,
                       std::int32_t level) { return manager.growth().GetDataUnitSkill(level, false); },
    };
}

}  // namespace

GAME_TABLE(unit_skill_cost_table) { registerTable(registry, unitSkillCostTable()); }
