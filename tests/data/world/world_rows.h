/*
 * Builds JSON rows for the world tables and loads them as complete table files. The column
 * builders return names with raw JSON values, the string builders turn these into row text with
 * some columns changed, and passOfRows joins the rows and hands them to the loader. Many values
 * follow from the arguments or from the column's number, so a test can tell which row or column a
 * getter has read.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/row_json.h"

// Rows of the world family's tables with every column, and whole-table passes.
namespace world_rows {

using loader_test::Columns;

// Fields and floors share these columns. The values carry the column number: m3 is 9003, d_idx2 is
// 502 and d_cnt2 is 2.
inline void addMonstersAndDrops(Columns& row) {
    for (int n = 1; n <= 5; ++n) row.emplace_back("m" + std::to_string(n), std::to_string(9000 + n));
    for (int n = 1; n <= 10; ++n) {
        const std::string i = std::to_string(n);
        // The first drop alone has a nonzero type. The other nine have type 0 but keep an index, a
        // count and a probability.
        row.emplace_back("d_type" + i, n == 1 ? "3" : "0");
        row.emplace_back("d_idx" + i, std::to_string(500 + n));
        row.emplace_back("d_cnt" + i, std::to_string(n));
        row.emplace_back("d_prob" + i, "0.5");
    }
}

// Separate from addMonstersAndDrops, so that fieldColumns can put its lap rewards between the two
// groups.
inline void addEquipDropAndLevels(Columns& row) {
    row.emplace_back("ep", "0.25");
    row.emplace_back("ed_idx", "12");
    row.emplace_back("level", "30");
    row.emplace_back("e_level", "2");
    row.emplace_back("r_level", "4");
}

// A "worldmap" field of that kind and second key at (x, y).
inline Columns fieldColumns(int x, int y, int type = 1, int fieldIdx = 7) {
    // A value is raw JSON text: numbers stand bare, while a name brings its own escaped quotes. In
    // the same way a test passes null as a bare word.
    Columns row{
        {"x", std::to_string(x)},
        {"y", std::to_string(y)},
        {"_name", "\"field_name_" + std::to_string(x) + "_" + std::to_string(y) + "\""},
        {"obj_num", "10102"},
        {"tile_num", "102"},
        {"f_type", std::to_string(type)},
        {"f_idx", std::to_string(fieldIdx)},
        {"d_gold", "15"},
        {"d_exp", "25"},
        {"laptime_best_reward", "1"},
    };
    addMonstersAndDrops(row);
    // Three tiers of two rewards each. Tier 2, reward 1 gives lap_reward_idx2_1 = 21 and
    // lap_reward_count2_1 = 201.
    for (int tier = 1; tier <= 3; ++tier) {
        for (int n = 1; n <= 2; ++n) {
            const std::string at = std::to_string(tier) + "_" + std::to_string(n);
            row.emplace_back("lap_reward_type" + at, "1");
            row.emplace_back("lap_reward_idx" + at, std::to_string(tier * 10 + n));
            row.emplace_back("lap_reward_count" + at, std::to_string(tier * 100 + n));
        }
    }
    addEquipDropAndLevels(row);
    return row;
}

// The changes replace single values, so a test spells out just the columns it is about.
inline std::string field(int x, int y, int type = 1, int fieldIdx = 7, const Columns& changes = {}) {
    return loader_test::rowJson(fieldColumns(x, y, type, fieldIdx), changes);
}

// A "dungeon" floor of dungeon `idx`, number `num`, at (x, y), on monster pattern 7.
inline Columns floorColumns(int idx, int num, int x, int y) {
    // A floor has no gold, experience or lap columns. idx is the same for the floors of one
    // dungeon, and num tells them apart.
    Columns row{
        {"idx", std::to_string(idx)},
        {"num", std::to_string(num)},
        {"_name", "\"dungeon_name_" + std::to_string(idx) + "\""},
        {"x", std::to_string(x)},
        {"y", std::to_string(y)},
        {"obj_num", "20101"},
        {"tile_num", "201"},
        {"f_type", "1"},
        {"f_idx", "7"},
    };
    addMonstersAndDrops(row);
    addEquipDropAndLevels(row);
    return row;
}

inline std::string floor(int idx, int num, int x, int y, const Columns& changes = {}) {
    return loader_test::rowJson(floorColumns(idx, num, x, y), changes);
}

inline Columns npcColumns(int town, int type, int num) {
    // The name holds type and number but not the town, so equal NPCs of two towns share a name
    // key.
    return {
        {"town_idx", std::to_string(town)},
        {"npc_type", std::to_string(type)},
        {"npc_num", std::to_string(num)},
        {"npc_name", "\"npc_name_" + std::to_string(type) + "_" + std::to_string(num) + "\""},
        {"airship_target", "3"},
        {"spine_id", "44"},
        {"npc_pos", "\"120_340\""},
        {"npc_order", "2"},
    };
}

inline std::string npc(int town, int type, int num, const Columns& changes = {}) {
    return loader_test::rowJson(npcColumns(town, type, num), changes);
}

// One monster of a pattern. Rows with the same idx form the pattern, and their number is the kill
// target of a floor that names it.
inline std::string pattern(int idx, int position, int monster) {
    return "{\"idx\": " + std::to_string(idx) + ", \"position\": " + std::to_string(position) +
           ", \"monster_id\": " + std::to_string(monster) + "}";
}

// The rows joined as one table file, loaded as a full pass or a refresh; the rewrites of a
// refresh have reached the records when it returns.
inline bool passOfRows(const std::string& table, bool full, const std::vector<std::string>& rows) {
    std::string json = "[";
    // The comma goes in front of each row but the first, when json is still the lone bracket of
    // size 1. With no rows the result is an empty array.
    for (const std::string& row : rows) json += (json.size() > 1 ? ", " : "") + row;
    return loader_kit::loadPass(table, full, json + "]");
}

}  // namespace world_rows
