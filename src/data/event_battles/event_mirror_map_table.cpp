/*
 * Turns rows of "event_mirror_map" into tile records in a single list shared by the four
 * difficulties. Values that differ by difficulty sit in numbered columns of the same row, so a
 * tile stays one record however many difficulties there are.
 */
#include "data/equipment/column_flags.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using record_table_detail::intColumn;

// A tile is known by its grid position. Every column after the tile picture may be null. A refresh
// rewrites the columns only: the player's per-difficulty flags stay as they are.
RecordTable<InfoMirrorMap> eventMirrorMapTable() {
    using Tile = InfoMirrorMap;
    // Short name for the rule that the column families below take as an argument.
    constexpr ColumnRule kNullable = ColumnRule::Nullable;
    // Interleaving reads the families number by number: level_1, e_level_1, r_level_1, then
    // level_2 and so on. The suffixes run from 1 to 4 while MIRROR_LEVEL runs from 0 to 3, so a
    // suffix is not an enum value.
    return {
        .names = {"event_mirror_map"},
        .columns = columnsInOrder<Tile>({
            {
                requiredColumn<&Tile::setX>("x"),
                requiredColumn<&Tile::setY>("y"),
                requiredColumn<&Tile::setName>("_name"),
                requiredColumn<&Tile::setObjNum>("obj_num"),
                requiredColumn<&Tile::setTileNum>("tile_num"),
                nullableColumn<&Tile::setFType>("f_type"),
                nullableColumn<&Tile::setFIdx>("f_idx"),
                nullableColumn<&Tile::setWaveIdx>("wave_idx_1"),
                nullableColumn<&Tile::setWaveIdx2>("wave_idx_2"),
            },
            interleaved<Tile>({
                columnFamily<&Tile::setLevel>("level_%d", 1, kMirrorLevels, kNullable),
                columnFamily<&Tile::setELevel>("e_level_%d", 1, kMirrorLevels, kNullable),
                columnFamily<&Tile::setRLevel>("r_level_%d", 1, kMirrorLevels, kNullable),
            }),
            interleaved<Tile>({
                columnFamily<&Tile::setDropType>("d_type%d", 1, Tile::kDrops, kNullable),
                columnFamily<&Tile::setDropIdx>("d_idx%d", 1, Tile::kDrops, kNullable),
                columnFamily<&Tile::setDropCount>("d_cnt%d", 1, Tile::kDrops, kNullable),
            }),
            {
                nullableColumn<&Tile::setBestReward, NonZeroFlag>("best_reward"),
                columnFamily<&Tile::setMonster>("m%d", 1, Tile::kMonsters, kNullable),
            },
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Tile>& {
            return manager.eventBattles().mirrorMapList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // Position needs both coordinates: x 4, y 2 and x 2, y 4 are different tiles.
                // These two columns are required, as a row without them could not be matched to
                // its tile.
                return manager.eventBattles().GetInfoMirrorMap(intColumn(row, "x"), intColumn(row, "y"));
            },
    };
}

}  // namespace

GAME_TABLE(event_mirror_map_table) { registerTable(registry, eventMirrorMapTable()); }
