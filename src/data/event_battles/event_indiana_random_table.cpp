/*
 * Turns rows of "event_indiana_random" into tile records, all kept in one list from which the
 * event battle tables pick the tiles of a stage and group.
 */
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/event_reward_columns.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using record_table_detail::intColumn;

// A tile is known by its stage, layout group and number; a refresh rewrites it in place and keeps
// the player's opened flag.
RecordTable<InfoIndianaRandom> eventIndianaRandomTable() {
    using Tile = InfoIndianaRandom;
    // The column "idx" holds the layout group, not an index of the row, so it repeats from tile to
    // tile and cannot serve as the key.
    return {
        .names = {"event_indiana_random"},
        .columns = columnsInOrder<Tile>({
            {
                requiredColumn<&Tile::setStageIdx>("stage_idx"),
                requiredColumn<&Tile::setGroup>("idx"),
                requiredColumn<&Tile::setTableTileNum>("num"),
                requiredColumn<&Tile::setTileType>("f_type"),
                requiredColumn<&Tile::setFIdx>("f_idx"),
            },
            eventRewardColumns<Tile>("reward%d_type", "reward%d_idx", "reward%d_count"),
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Tile>& {
            return manager.eventBattles().indianaRandomList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // The arguments go in the order stage, group, number. All three are plain ints, so
                // a swapped pair would still compile and match the wrong tile.
                return manager.eventBattles().GetInfoIndianaRandom(
                    intColumn(row, "stage_idx"), intColumn(row, "idx"), intColumn(row, "num"));
            },
    };
}

}  // namespace

GAME_TABLE(event_indiana_random_table) { registerTable(registry, eventIndianaRandomTable()); }
