#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_reinforce.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A row that lacks one of its grade costs is rejected whole, so no record is left with the costs
// of only some grades.
RecordTable<InfoEquipReinforce> equipmentReinforceTable() {
    using Reinforce = InfoEquipReinforce;
    return {
        .names = {"equipment_reinforce"},
        .columns =
            {
                requiredColumn<&Reinforce::setReinforceLevel>("r_level"),
                requiredColumn<&Reinforce::setUseItem>("r_item"),
                requiredColumn<&Reinforce::setSuccessRate>("r_per"),
                requiredColumn<&Reinforce::setPriceFactor>("p_per"),
                columnFamily<&Reinforce::setGradeCost>("grade%d_r_cost", Reinforce::kFirstCostGrade,
                                                       Reinforce::kLastCostGrade),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoEquipReinforce>& {
            return manager.equipment().equipReinforceList;
        },
        .keyColumn = "r_level",
        // The table's own lookup, which counts levels below 0 as 0.
        .existing = [](GameManager& manager,
                       std::int32_t level) { return manager.equipment().GetEquipReinforce(level, false); },
    };
}

}  // namespace

GAME_TABLE(equipment_reinforce_table) { registerTable(registry, equipmentReinforceTable()); }
