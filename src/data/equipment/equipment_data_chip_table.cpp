/*
 * Describes "equipment_data_chip" and registers it for loading into equipDataChipList. The records
 * are later fetched singly by idx, or as a group by grade and main type.
 */
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoEquipDataChip> equipmentDataChipTable() {
    using Chip = InfoEquipDataChip;
    // keyOf takes the key from the record itself, so idx must be read for a row to be told from
    // another. GetInfoEquipDataChip searches by that same idx, and GetInfoEquipDataChipGrade
    // depends on the grade and type_main columns.
    return {
        .names = {"equipment_data_chip"},
        .columns =
            {
                requiredColumn<&Chip::setIdx>("idx"),
                requiredColumn<&Chip::setTypeMain>("type_main"),
                requiredColumn<&Chip::setGrade>("grade"),
                requiredColumn<&Chip::setPassiveType>("passive_type"),
                requiredColumn<&Chip::setPVP1>("p_pvp1"),
                requiredColumn<&Chip::setEffectIcon>("effect_icon"),
                requiredColumn<&Chip::setPassiveValue>("passive_value"),
                requiredColumn<&Chip::setResourceIdx>("resource_idx"),
                requiredColumn<&Chip::setOptionChangeProb>("option_change_prob"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoEquipDataChip>& {
            return manager.equipment().equipDataChipList;
        },
        .keyOf = &Chip::getIdx,
    };
}

}  // namespace

GAME_TABLE(equipment_data_chip_table) { registerTable(registry, equipmentDataChipTable()); }
