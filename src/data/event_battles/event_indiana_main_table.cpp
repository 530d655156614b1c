/*
 * Turns rows of "event_indiana_main" into stage records, matched by stage_idx both in the row and
 * on the record.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// A refresh rewrites a stage in place and keeps the player's opened flag.
RecordTable<InfoIndianaMain> eventIndianaMainTable() {
    using Stage = InfoIndianaMain;
    // Columns m1 onward fill the monster slots by number. GetIndianaMainBossIdx takes its bosses
    // from the slots starting at Stage::kFirstBossSlot, so shifting the numbering would make it
    // offer other monsters as bosses.
    return {
        .names = {"event_indiana_main"},
        .columns =
            {
                requiredColumn<&Stage::setStageIdx>("stage_idx"),
                requiredColumn<&Stage::setKeyNum>("key_num"),
                requiredColumn<&Stage::setTime>("time"),
                requiredColumn<&Stage::setLevel>("level"),
                requiredColumn<&Stage::setELevel>("e_level"),
                requiredColumn<&Stage::setRLevel>("r_level"),
                requiredColumn<&Stage::setHPBoost>("hp_boost"),
                columnFamily<&Stage::setMonster>("m%d", 1, Stage::kMonsters),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Stage>& {
            return manager.eventBattles().indianaMainList;
        },
        .keyColumn = "stage_idx",
        .keyOf = &Stage::getStageIdx,
    };
}

}  // namespace

GAME_TABLE(event_indiana_main_table) { registerTable(registry, eventIndianaMainTable()); }
