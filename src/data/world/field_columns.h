#pragma once
#include <vector>

#include "data/loading/column.h"
#include "data/world/info_world_map.h"

// The columns a world-map field and a dungeon floor share, in their tables' reading order.
namespace field_columns {

// A position packs into the key x × 10000 + y: y stays within 0 to 9999, so that no two positions
// share a key, and x where the key fits in 32 bits.
constexpr int kLowestX = -214748;
constexpr int kHighestX = 214747;
constexpr int kHighestY = 9999;
using FieldX = IntInRange<kLowestX, kHighestX>;
using FieldY = IntInRange<0, kHighestY>;

// "m1" to "m5", then "d_type%d", "d_idx%d", "d_cnt%d" and "d_prob%d" for each drop in turn.
inline void appendMonstersAndDrops(std::vector<Column<InfoWorldMap>>& columns) {
    columns.push_back(columnFamily<&InfoWorldMap::setMonster>("m%d", 1, InfoWorldMap::kTableMonsterSlots,
                                                              ColumnRule::Nullable));
    for (int n = 1; n <= InfoWorldMap::kDrops; ++n) {
        columns.push_back(columnFamily<&InfoWorldMap::setDropType>("d_type%d", n, n, ColumnRule::Nullable));
        columns.push_back(columnFamily<&InfoWorldMap::setDropIdx>("d_idx%d", n, n, ColumnRule::Nullable));
        columns.push_back(columnFamily<&InfoWorldMap::setDropCount>("d_cnt%d", n, n, ColumnRule::Nullable));
        columns.push_back(columnFamily<&InfoWorldMap::setDropProb>("d_prob%d", n, n, ColumnRule::Nullable));
    }
}

// The equipment drop and the monsters' levels, which end both tables' columns.
inline void appendEquipDropAndLevels(std::vector<Column<InfoWorldMap>>& columns) {
    columns.push_back(nullableColumn<&InfoWorldMap::setEquipDropProb>("ep"));
    columns.push_back(nullableColumn<&InfoWorldMap::setEquipDropIdx>("ed_idx"));
    columns.push_back(nullableColumn<&InfoWorldMap::setLevel>("level"));
    columns.push_back(nullableColumn<&InfoWorldMap::setEvolutionLevel>("e_level"));
    columns.push_back(nullableColumn<&InfoWorldMap::setReinforceLevel>("r_level"));
}

}  // namespace field_columns
