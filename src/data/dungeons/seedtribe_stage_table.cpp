/*
 * Describes "seedtribe_stage", the floors of the tribe tower, and registers it so that rows become
 * InfoTribeTower records in tribeTowerList. A floor carries its own battle settings and boosts but
 * only indexes for its wave, pattern, enemies and rewards. The columns are one flat list, with the
 * gimmick times as a numbered family in the middle.
 */
#include <string_view>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using TribeFloor = InfoTribeTower;

// Every row files a new floor whatever the update flag says, so a refresh empties the table first
// rather than holding every floor twice. A floor is filed only once its whole row is read.
RecordTable<TribeFloor> seedtribeStageTable() {
    // The gimmick times expand in place, between "regene" and "time", as gimmick_time1 up to
    // kGimmickTimes. Several column names differ from their setters, such as "ptn_idx" for
    // setPatternIdx and "regene" for setRegen; the string is what has to match the table data, so
    // it must not be adjusted to the setter's spelling.
    return {
        .names = {"seedtribe_stage"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns =
            {
                requiredColumn<&TribeFloor::setEnterDay>("enter_day"),
                requiredColumn<&TribeFloor::setEnterTribe>("enter_tribe"),
                requiredColumn<&TribeFloor::setFloorIdx>("floor_idx"),
                requiredColumn<&TribeFloor::setStageType>("stage_type"),
                requiredColumn<&TribeFloor::setGimmickType>("gimmick_type"),
                requiredColumn<&TribeFloor::setFIdx>("f_idx"),
                requiredColumn<&TribeFloor::setWaveIdx>("wave_idx"),
                requiredColumn<&TribeFloor::setPatternIdx>("ptn_idx"),
                requiredColumn<&TribeFloor::setDefenseObjHP>("defense_obj_hp"),
                requiredColumn<&TribeFloor::setDefenseObjAg>("defense_obj_ag"),
                requiredColumn<&TribeFloor::setRegen>("regene"),
                columnFamily<&TribeFloor::setGimmickTimeOf>("gimmick_time%d", 1, TribeFloor::kGimmickTimes),
                requiredColumn<&TribeFloor::setTime>("time"),
                requiredColumn<&TribeFloor::setObjNum>("obj_num"),
                requiredColumn<&TribeFloor::setTileNum>("tile_num"),
                requiredColumn<&TribeFloor::setAttackBoost>("atk_boost"),
                requiredColumn<&TribeFloor::setDefenseBoost>("def_boost"),
                requiredColumn<&TribeFloor::setHPBoost>("hp_boost"),
                requiredColumn<&TribeFloor::setEnemyIdx>("enemy_idx"),
                requiredColumn<&TribeFloor::setRewardIdx>("reward_idx"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<TribeFloor>& {
            // The list is fetched from the manager passed in, and the name and number arguments go
            // unused because this descriptor covers a single table with a single list.
            return manager.dungeons().tribeTowerList;
        },
    };
}

}  // namespace

GAME_TABLE(seedtribe_stage_table) { registerTable(registry, seedtribeStageTable()); }
