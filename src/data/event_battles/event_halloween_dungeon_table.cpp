/*
 * Turns rows of "event_halloween_dungeon" into one record per wave of a dungeon. All dungeons
 * share one list, and the event battle tables pick a dungeon's waves or its last wave out of it.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using record_table_detail::intColumn;

// A wave is known by its dungeon and wave number together.
RecordTable<InfoHalloweenDungeon> eventHalloweenDungeonTable() {
    using Wave = InfoHalloweenDungeon;
    // The monster columns are numbered from m1 up to Wave::kMonsters, so that constant and the
    // table's columns have to change together.
    return {
        .names = {"event_halloween_dungeon"},
        .columns =
            {
                requiredColumn<&Wave::setIdx>("idx"),
                requiredColumn<&Wave::setWave>("wave"),
                requiredColumn<&Wave::setPoint>("point"),
                requiredColumn<&Wave::setObjNum>("obj_num"),
                requiredColumn<&Wave::setTileNum>("tile_num"),
                requiredColumn<&Wave::setWaveIdx>("wave_idx"),
                requiredColumn<&Wave::setFType>("f_type"),
                requiredColumn<&Wave::setFIdx>("f_idx"),
                requiredColumn<&Wave::setLevel>("level"),
                requiredColumn<&Wave::setELevel>("e_level"),
                requiredColumn<&Wave::setRLevel>("r_level"),
                requiredColumn<&Wave::setHpBoost>("hp_boost"),
                columnFamily<&Wave::setMonster>("m%d", 1, Wave::kMonsters),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Wave>& {
            return manager.eventBattles().halloweenDungeonList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // A lookup replaces the single key getter because idx repeats within a dungeon.
                // Rows with idx 3, wave 1 and idx 3, wave 2 must stay two records; matching idx
                // alone would let one overwrite the other.
                return manager.eventBattles().GetInfoHalloweenDungeon(intColumn(row, "idx"),
                                                                      intColumn(row, "wave"));
            },
    };
}

}  // namespace

GAME_TABLE(event_halloween_dungeon_table) { registerTable(registry, eventHalloweenDungeonTable()); }
