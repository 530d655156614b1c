/*
 * Registers the "battle_power" table, whose rows fill battleScoreList with the weights that a
 * character's battle score is summed from. Each row holds one weight per skill level and a
 * numbered run of stat weights.
 */
#include <string_view>

#include "data/characters/character_tables.h"
#include "data/characters/info_battle_score.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

RecordTable<InfoBattleScore> battlePowerTable() {
    return {
        .names = {"battle_power"},
        .columns =
            {
                requiredColumn<&InfoBattleScore::setType>("type"),
                requiredColumn<&InfoBattleScore::setClassType>("class_type"),
                requiredColumn<&InfoBattleScore::setSkilllevel_value>("skilllevel_value"),
                columnFamily<&InfoBattleScore::setStatValue>("stat%d_value", 1, InfoBattleScore::kWeights),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoBattleScore>& {
            return manager.characters().battleScoreList;
        },
        .keyColumn = "type",
        // A row is known by its kind and class together.
        .existingRow = [](GameManager& manager, std::string_view, const JsonRow& row) -> InfoBattleScore* {
            // Type alone would confuse rows: type 1 with class 1 and type 1 with class 2 are
            // separate records, so both columns are read from the incoming row before the lookup.
            return manager.characters().GetInfoBattleScore(record_table_detail::intColumn(row, "type"),
                                                           record_table_detail::intColumn(row, "class_type"));
        },
    };
}

}  // namespace

GAME_TABLE(battle_power_table) { registerTable(registry, battlePowerTable()); }
