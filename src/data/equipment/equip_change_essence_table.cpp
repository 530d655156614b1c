#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_change_essence.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Every row is a new record whatever the update flag says, so a refresh empties the table first
// rather than hold each row twice.
RecordTable<InfoEquipChangeEssence> equipChangeEssenceTable() {
    using Essence = InfoEquipChangeEssence;
    return {
        .names = {"equip_change_essence"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns =
            {
                requiredColumn<&Essence::setTypeMain>("type_main"),
                requiredColumn<&Essence::setGrade>("grade"),
                requiredColumn<&Essence::setResultItemIdx>("idx"),
                requiredColumn<&Essence::setResultItemCount>("count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t)
            -> RecordList<InfoEquipChangeEssence>& { return manager.equipment().equipChangeEssenceList; },
    };
}

}  // namespace

GAME_TABLE(equip_change_essence_table) { registerTable(registry, equipChangeEssenceTable()); }
