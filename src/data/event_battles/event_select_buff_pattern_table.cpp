/*
 * Registers how the spawn rows of the buff-select battle are loaded into one list shared by all
 * waves. The wave index alone does not identify a row, so the table also numbers the rows and uses
 * that number with the wave.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_buff_select_pattern.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Rows are numbered per wave in file order; a refresh rewrites the row of the same wave and number.
RecordTable<InfoBuffSelectPattern> eventSelectBuffPatternTable() {
    using Spawn = InfoBuffSelectPattern;
    // Rows with waves 1, 1, 2 get the numbers 1, 2, 1. Reordering a wave's rows in the file
    // therefore changes which record each one rewrites.
    return {
        .names = {"event_select_buff_pattern"},
        .columns =
            {
                requiredColumn<&Spawn::setWaveIdx>("wave_idx"),
                requiredColumn<&Spawn::setPos>("pos"),
                requiredColumn<&Spawn::setMon>("mon"),
                requiredColumn<&Spawn::setTime>("time"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Spawn>& {
            return manager.eventBattles().buffSelectPatternList;
        },
        .keyColumn = "wave_idx",
        .keyOf = &Spawn::getWaveIdx,
        .setNumber = &Spawn::setNum,
        .numberOf = &Spawn::getNum,
    };
}

}  // namespace

GAME_TABLE(event_select_buff_pattern_table) { registerTable(registry, eventSelectBuffPatternTable()); }
