/*
 * Describes the stages of "zuvuvor_dungeon" and registers them for loading into
 * zuvuvorDungeonList. The column list is long enough to have its own function, which
 * zuvuvorDungeonTable calls while filling the descriptor. A stage row holds its battle settings,
 * its monsters, then two separate reward groups.
 */
#include <string_view>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using CreatureStage = InfoDungeonZuvuvor;

// Joins three blocks in order: the single columns with the monsters, the first rewards, and the
// ordinary rewards. The two reward blocks are interleaved separately because they differ in length
// and shape: a first reward has type, idx and count, while an ordinary one also has a probability.
std::vector<Column<CreatureStage>> creatureStageColumns() {
    // The monsters have no partner column, so m1 to kMonsters simply follow one another. The first
    // rewards then read f_reward1_type, f_reward1_idx, f_reward1_count before f_reward2_type, and
    // the ordinary ones read reward1_type, reward1_idx, reward1_count, reward1_prob before
    // reward2_type. Within a block the families must share one bound, kFirstRewards or kRewards,
    // so that no reward lacks a part.
    return columnsInOrder<CreatureStage>({
        {
            requiredColumn<&CreatureStage::setIdx>("idx"),
            requiredColumn<&CreatureStage::setStageNum>("num"),
            requiredColumn<&CreatureStage::setObjNum>("obj_num"),
            requiredColumn<&CreatureStage::setTileNum>("tile_num"),
            requiredColumn<&CreatureStage::setBattleType>("battle_type"),
            requiredColumn<&CreatureStage::setTime>("time"),
            requiredColumn<&CreatureStage::setWaveIdx>("wave_idx"),
            requiredColumn<&CreatureStage::setFIdx>("f_idx"),
            requiredColumn<&CreatureStage::setLevel>("level"),
            requiredColumn<&CreatureStage::setELevel>("e_level"),
            requiredColumn<&CreatureStage::setRLevel>("r_level"),
            requiredColumn<&CreatureStage::setHpBoost>("hp_boost"),
            columnFamily<&CreatureStage::setMonsterOf>("m%d", 1, CreatureStage::kMonsters),
        },
        interleaved<CreatureStage>({
            columnFamily<&CreatureStage::setFirstRewardTypeOf>("f_reward%d_type", 1,
                                                               CreatureStage::kFirstRewards),
            columnFamily<&CreatureStage::setFirstRewardIdxOf>("f_reward%d_idx", 1,
                                                              CreatureStage::kFirstRewards),
            columnFamily<&CreatureStage::setFirstRewardCountOf>("f_reward%d_count", 1,
                                                                CreatureStage::kFirstRewards),
        }),
        interleaved<CreatureStage>({
            columnFamily<&CreatureStage::setRewardTypeOf>("reward%d_type", 1, CreatureStage::kRewards),
            columnFamily<&CreatureStage::setRewardIdxOf>("reward%d_idx", 1, CreatureStage::kRewards),
            columnFamily<&CreatureStage::setRewardCountOf>("reward%d_count", 1, CreatureStage::kRewards),
            columnFamily<&CreatureStage::setRewardProbOf>("reward%d_prob", 1, CreatureStage::kRewards),
        }),
    });
}

// Every row files a new stage whatever the update flag says, so a refresh empties the table first
// rather than holding every stage twice. The player's clears live with the player, so they outlast
// the records.
RecordTable<CreatureStage> zuvuvorDungeonTable() {
    return {
        .names = {"zuvuvor_dungeon"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::OnRefresh},
        .columns = creatureStageColumns(),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<CreatureStage>& {
            return manager.dungeons().zuvuvorDungeonList;
        },
    };
}

}  // namespace

GAME_TABLE(zuvuvor_dungeon_table) { registerTable(registry, zuvuvorDungeonTable()); }
