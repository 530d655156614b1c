/*
 * Describes how rows of "dungeon_monster" become InfoZuvuvorPark records in parkList. The column
 * list is built by its own function, because its order mixes single columns, interleaved families
 * and plain families, and the descriptor then takes it whole.
 */
#include <string_view>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using ParkStage = InfoZuvuvorPark;

std::vector<Column<ParkStage>> parkStageColumns() {
    // The three groups are joined in the order written. Interleaving makes the middle group run
    // stat_1, drop_1, stat_2, drop_2 and so on, while the wave families stay whole, with all of
    // 1wave_ before 2wave_. The wave number is the template argument of setWaveCountOf and the
    // rarity is the number in the column name.
    return columnsInOrder<ParkStage>({
        {
            requiredColumn<&ParkStage::setIdx>("idx"),
            requiredColumn<&ParkStage::setLevel>("level"),
            requiredColumn<&ParkStage::setEvolutionLevel>("e_lv"),
            requiredColumn<&ParkStage::setReinforceLevel>("r_lv"),
            requiredColumn<&ParkStage::setPage>("page"),
            requiredColumn<&ParkStage::setPerLow>("per_low"),
            requiredColumn<&ParkStage::setPerMiddle>("per_middle"),
            requiredColumn<&ParkStage::setPerHigh>("per_high"),
            requiredColumn<&ParkStage::setTotemHp1>("totem_hp1"),
            requiredColumn<&ParkStage::setTotemHp2>("totem_hp2"),
            requiredColumn<&ParkStage::setTotemReward1>("totem_reward1"),
            requiredColumn<&ParkStage::setTotemReward2>("totem_reward2"),
        },
        interleaved<ParkStage>({
            columnFamily<&ParkStage::setStatOf>("stat_%d", 1, ParkStage::kRarities),
            columnFamily<&ParkStage::setDropOf>("drop_%d", 1, ParkStage::kRarities),
        }),
        {
            columnFamily<&ParkStage::setWaveCountOf<1>>("1wave_%d", 1, ParkStage::kRarities),
            columnFamily<&ParkStage::setWaveCountOf<2>>("2wave_%d", 1, ParkStage::kRarities),
            columnFamily<&ParkStage::setWaveCountOf<3>>("3wave_%d", 1, ParkStage::kRarities),
            columnFamily<&ParkStage::setWaveCountOf<4>>("4wave_%d", 1, ParkStage::kRarities),
        },
    });
}

// One creature park stage per row; the lookup without its last-stage answer finds the stage a
// refresh rewrites.
RecordTable<ParkStage> dungeonMonsterTable() {
    // Keyed through getIdx and not through GetInfoZuvuvorPark, which answers the last stage for an
    // unknown idx. With stages 1 to 50 loaded, a refresh row for stage 51 would otherwise find
    // stage 50 and overwrite it.
    return {
        .names = {"dungeon_monster"},
        .columns = parkStageColumns(),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<ParkStage>& {
            return manager.dungeons().parkList;
        },
        .keyOf = &ParkStage::getIdx,
    };
}

}  // namespace

GAME_TABLE(dungeon_monster_table) { registerTable(registry, dungeonMonsterTable()); }
