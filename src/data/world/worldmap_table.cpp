/*
 * Builds the descriptor of the "worldmap" table and registers it under GAME_TABLE. The column list
 * is put together at run time, because the lap rewards and the groups shared through field_columns
 * are appended in families rather than written out one by one. Records go into
 * WorldTables::worldMap under the position key, so the key computed from a row must be the one the
 * lookups by x and y use.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/world/field_columns.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"

namespace {

// Only 1 enters the field into the best-lap-time rewards.
struct LapRewardFlag {
    using Read = int;
    static bool to(int value) { return value == 1; }
};

template <int Tier>
void appendLapRewardTier(std::vector<Column<InfoWorldMap>>& columns) {
    // Entry 0 is a filler, so Tier indexes the arrays directly and must be 1 to 3. The tier picks
    // the pattern and n fills its %d: tier 2 with n = 1 gives the columns lap_reward_type2_1,
    // lap_reward_idx2_1 and lap_reward_count2_1.
    static constexpr const char* kTypes[] = {"", "lap_reward_type1_%d", "lap_reward_type2_%d", "lap_reward_type3_%d"};
    static constexpr const char* kIdxs[] = {"", "lap_reward_idx1_%d", "lap_reward_idx2_%d", "lap_reward_idx3_%d"};
    static constexpr const char* kCounts[] = {"", "lap_reward_count1_%d", "lap_reward_count2_%d",
                                              "lap_reward_count3_%d"};
    for (int n = 1; n <= InfoWorldMap::kLapRewards; ++n) {
        columns.push_back(
            columnFamily<&InfoWorldMap::setLapRewardTypeOf<Tier>>(kTypes[Tier], n, n, ColumnRule::Nullable));
        columns.push_back(
            columnFamily<&InfoWorldMap::setLapRewardIdxOf<Tier>>(kIdxs[Tier], n, n, ColumnRule::Nullable));
        columns.push_back(
            columnFamily<&InfoWorldMap::setLapRewardCountOf<Tier>>(kCounts[Tier], n, n, ColumnRule::Nullable));
    }
}

std::vector<Column<InfoWorldMap>> worldmapColumns() {
    using Field = InfoWorldMap;
    std::vector<Column<Field>> columns{
        requiredColumn<&Field::setX, field_columns::FieldX>("x"),
        requiredColumn<&Field::setY, field_columns::FieldY>("y"),
        requiredColumn<&Field::setNameKey>("_name"),
        requiredColumn<&Field::setObjNum>("obj_num"),
        nullableColumn<&Field::setTileNum>("tile_num"),
        nullableColumn<&Field::setFieldType>("f_type"),
        nullableColumn<&Field::setFieldIdx>("f_idx"),
        nullableColumn<&Field::setDropGold>("d_gold"),
        nullableColumn<&Field::setDropExp>("d_exp"),
        nullableColumn<&Field::setLaptimeBestReward, LapRewardFlag>("laptime_best_reward"),
    };
    field_columns::appendMonstersAndDrops(columns);
    appendLapRewardTier<1>(columns);
    appendLapRewardTier<2>(columns);
    appendLapRewardTier<3>(columns);
    field_columns::appendEquipDropAndLevels(columns);
    return columns;
}

// One field per position. A refresh rewrites the field at the row's position in place, so the
// player's progress on it (state, lap time, collected rewards, bookmark, kills) stays.
RecordTable<InfoWorldMap, RecordMap<InfoWorldMap>> worldmapTable() {
    return {
        .names = {"worldmap"},
        .columns = worldmapColumns(),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordMap<InfoWorldMap>& {
            return manager.world().worldMap;
        },
        .rowKey =
            [](const JsonRow& row) {
                // Read from the raw row, as the key is needed to find the record the setters will
                // write to. A row with x 12 and y 34 gets 12 * 10000 + 34 = 120034.
                return WorldTables::positionKey(record_table_detail::intColumn(row, "x"),
                                                record_table_detail::intColumn(row, "y"));
            },
    };
}

}  // namespace

GAME_TABLE(worldmap_table) { registerTable(registry, worldmapTable()); }
