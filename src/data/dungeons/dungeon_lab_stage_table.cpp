/*
 * Describes how rows of "dungeon_lab_stage" become InfoContaminatedLab records in the dungeon
 * tables' labStageList. Each column name is paired with the setter that takes its value, and the
 * descriptor is handed to the registry through GAME_TABLE. Rows are identified by "stage", the
 * value GetInfoContaminatedLab(stage) searches by.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using LabStage = InfoContaminatedLab;

RecordTable<LabStage> dungeonLabStageTable() {
    // The boss family starts at 1 and covers kBosses columns, boss1_hp to boss4_hp, matching the
    // 1-based number setBossHpOf expects.
    return {
        .names = {"dungeon_lab_stage"},
        .columns =
            {
                requiredColumn<&LabStage::setStage>("stage"),
                requiredColumn<&LabStage::setLevel>("default_lv"),
                requiredColumn<&LabStage::setEvolutionLevel>("evolution_lv"),
                requiredColumn<&LabStage::setReinforceLevel>("reinforce_lv"),
                requiredColumn<&LabStage::setVirusDotPer>("virus_dot_per"),
                columnFamily<&LabStage::setBossHpOf>("boss%d_hp", 1, LabStage::kBosses),
                requiredColumn<&LabStage::setSpywareHp>("spyware_hp"),
                requiredColumn<&LabStage::setSpywareShieldHp>("spyware_shieldhp"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<LabStage>& {
            return manager.dungeons().labStageList;
        },
        .keyColumn = "stage",
        .keyOf = &LabStage::getStage,
    };
}

}  // namespace

GAME_TABLE(dungeon_lab_stage_table) { registerTable(registry, dungeonLabStageTable()); }
