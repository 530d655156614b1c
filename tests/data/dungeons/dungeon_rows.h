/*
 * Builds sample rows for the dungeon loader tests as lists of column name and value text, one
 * builder per table. A builder takes the key columns as arguments and fixes the others, often
 * deriving them from the column's number so that a value read from the wrong column stands out.
 * rows joins several rows into one JSON array, while tests that replace single values call rowJson
 * themselves. The tests repeat these numbers, so a change here needs the same change there.
 */
#pragma once
#include <string>
#include <vector>

#include "data/loader_kit.h"
#include "data/row_json.h"

// Rows of the dungeon tables for the loader tests: every column, with values that tell the columns
// apart.
namespace dungeon_rows {

using loader_test::Columns;

inline std::string num(int value) { return std::to_string(value); }
// Adds the quotes a JSON string needs but escapes nothing, so value must not contain a quote or a
// backslash.
inline std::string text(const std::string& value) { return "\"" + value + "\""; }

// Members "<prefix><n><suffix>" for n from first to last, each value base + n.
inline void addNumbered(Columns& row, const std::string& prefix, const std::string& suffix, int first,
                        int last, int base) {
    // With prefix "mon_m", range 1 to 5 and base 9000 this adds mon_m1 = 9001 up to mon_m5 = 9005.
    // Nothing is added when last is below first.
    for (int n = first; n <= last; ++n) row.emplace_back(prefix + num(n) + suffix, num(base + n));
}

// The order sets the day number: defenseColumns derives each day's values from the position here,
// so moving an entry changes the values of that day.
inline const std::vector<std::string>& dayPrefixes() {
    static const std::vector<std::string> prefixes{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    return prefixes;
}

// Day d (0 Monday) has monsters 9000 + 100 d + slot and pattern 10 + d.
inline Columns defenseColumns(int idx) {
    Columns row{{"idx", num(idx)}, {"lv", "30"},           {"e_lv", "4"}, {"r_lv", "6"},
                {"t_lv", "12"},    {"t_hp", "5000000000"}, {"t_ag", "77"}};
    for (int i = 1; i <= 2; ++i) {
        row.emplace_back("r_type" + num(i), num(i));
        row.emplace_back("r_idx" + num(i), num(100 + i));
        row.emplace_back("r_cnt" + num(i), num(10 * i));
    }
    // Relic columns start with the grade: 3_1_idx is 3001 and 5_7_idx is 5007. Grade 5 gets a
    // ratio of its own, 0.05.
    for (int grade = 3; grade <= 5; ++grade) {
        row.emplace_back(num(grade) + "_ratio", grade == 5 ? "0.05" : "0.25");
        for (int k = 1; k <= 7; ++k)
            row.emplace_back(num(grade) + "_" + num(k) + "_idx", num(grade * 1000 + k));
    }
    for (std::size_t d = 0; d < dayPrefixes().size(); ++d) {
        const int day = static_cast<int>(d);
        addNumbered(row, dayPrefixes()[d] + "_m", "", 1, 5, 9000 + 100 * day);
        row.emplace_back(dayPrefixes()[d] + "_ptn", num(10 + day));
    }
    return row;
}

// The row holds no spawn number, because the loader counts it. mon can be set so that tests can
// send slots outside 1 to 5.
inline Columns defensePatternColumns(int idx, int wave, int mon = 2) {
    return {{"idx", num(idx)}, {"wave", num(wave)}, {"pos", "4"}, {"mon", num(mon)}, {"time", "1.5"}};
}

// The two large values don't fit in 32 bits, and they differ so that swapping them would show.
inline Columns petColumns(int level) {
    return {{"level", num(level)}, {"egg_hp", "3000000000"}, {"carrot_hp", "2500"},
            {"egg_number", "3"},   {"carrot_number", "5"},   {"piruobject_hp", "4000000000"}};
}

inline Columns labStageColumns(int stage) {
    return {{"stage", num(stage)},  {"default_lv", "40"},       {"evolution_lv", "5"},
            {"reinforce_lv", "7"},  {"virus_dot_per", "0.02"},  {"boss1_hp", "1000"},
            {"boss2_hp", "2000"},   {"boss3_hp", "3000"},       {"boss4_hp", "6000000000"},
            {"spyware_hp", "8000"}, {"spyware_shieldhp", "0.5"}};
}

// prob goes into the row as it stands, so it must be valid JSON text such as 0.5 and not a quoted
// string.
inline Columns labBuffColumns(int idx, const std::string& prob) {
    return {
        {"buff_idx", num(idx)}, {"buff_val", "0.15"}, {"buff_prob", prob}, {"buff_sequence", num(idx + 100)}};
}

inline Columns gmRaidColumns(int day, int stage, int except = 3) {
    Columns row{{"day", num(day)},
                {"stage", num(stage)},
                {"except_idx", num(except)},
                {"final_class_idx1", "2"},
                {"final_class_idx1_name", text("class_knight")},
                {"final_class_idx2", "4"},
                {"final_class_idx2_name", text("class_archer")},
                {"default_lv", "50"},
                {"evolution_lv", "6"},
                {"reinforce_lv", "8"},
                {"hp", "9000000000"}};
    // Reward 3 has type 3, idx 203 and count 60. Tower rewards use 300 and 30 instead, which keeps
    // the two kinds of row apart.
    for (int i = 1; i <= 3; ++i) {
        row.emplace_back("reward_type" + num(i), num(i));
        row.emplace_back("reward_idx" + num(i), num(200 + i));
        row.emplace_back("reward_count" + num(i), num(20 * i));
    }
    return row;
}

// Level and stage rows of the tower share these nine columns. The amount is called reward_value
// here, where the raid row has reward_count.
inline void addTowerRewards(Columns& row) {
    for (int i = 1; i <= 3; ++i) {
        row.emplace_back("reward_type" + num(i), num(i));
        row.emplace_back("reward_idx" + num(i), num(300 + i));
        row.emplace_back("reward_value" + num(i), num(30 * i));
    }
}

inline Columns towerLevelColumns(int level) {
    Columns row{{"level", num(level)}};
    addTowerRewards(row);
    return row;
}

// The floor goes into the column named order, and stageIdx into stage_idx.
inline Columns towerStageColumns(int level, int floor, int type, int stageIdx) {
    Columns row{{"level", num(level)},
                {"order", num(floor)},
                {"type", num(type)},
                {"stage_idx", num(stageIdx)},
                {"limit_time", "180"}};
    addTowerRewards(row);
    return row;
}

inline Columns towerBossColumns(int idx, const std::string& size = "1.5") {
    return {{"idx", num(idx)}, {"c_idx", "7001"}, {"c_lv", "60"},      {"c_elv", "5"},
            {"c_rlv", "9"},    {"c_size", size},  {"c_hp_prob", "2.5"}};
}

inline Columns towerLineUpColumns(int idx) {
    Columns row{{"idx", num(idx)}};
    // Four separate bases keep the columns apart: for i = 3 the values are 1003, 13, 3 and 23.
    for (int i = 1; i <= 5; ++i) {
        row.emplace_back("c_idx" + num(i), num(1000 + i));
        row.emplace_back("c_lv" + num(i), num(10 + i));
        row.emplace_back("c_e_lv" + num(i), num(i));
        row.emplace_back("c_r_lv" + num(i), num(20 + i));
    }
    return row;
}

// Takes the tribe before the day, although the row lists enter_day first. All three arguments are
// int, so the compiler won't notice a swap.
inline Columns tribeStageColumns(int tribe, int day, int floor) {
    return {{"enter_day", num(day)},
            {"enter_tribe", num(tribe)},
            {"floor_idx", num(floor)},
            {"stage_type", "2"},
            {"gimmick_type", "3"},
            {"f_idx", "41"},
            {"wave_idx", "42"},
            {"ptn_idx", "43"},
            {"defense_obj_hp", "123456.5"},
            {"defense_obj_ag", "44"},
            {"regene", "45"},
            {"gimmick_time1", "5"},
            {"gimmick_time2", "10"},
            {"gimmick_time3", "15"},
            {"time", "120"},
            {"obj_num", "10101"},
            {"tile_num", "101"},
            {"atk_boost", "46"},
            {"def_boost", "47"},
            {"hp_boost", "48"},
            {"enemy_idx", "501"},
            {"reward_idx", "601"}};
}

inline Columns tribeEnemyColumns(int idx) {
    Columns row{{"idx", num(idx)}, {"level", "25"}, {"e_level", "3"}, {"r_level", "4"}};
    for (int n = 1; n <= 10; ++n) {
        row.emplace_back("m" + num(n), num(8000 + n));
        row.emplace_back("c" + num(n), num(n));
    }
    return row;
}

inline Columns tribeRewardColumns(int idx) {
    Columns row{{"idx", num(idx)}};
    // The number sits inside the column name, as in reward5_type = 5, reward5_idx = 405 and
    // reward5_cnt = 200.
    for (int n = 1; n <= 5; ++n) {
        row.emplace_back("reward" + num(n) + "_type", num(n));
        row.emplace_back("reward" + num(n) + "_idx", num(400 + n));
        row.emplace_back("reward" + num(n) + "_cnt", num(40 * n));
    }
    return row;
}

inline Columns tribeColumns(int tribe, int adsType) {
    return {{"tribe", num(tribe)}, {"ads_type", num(adsType)}};
}

// Wave w and rarity n spawn 10 w + n creatures.
inline Columns parkColumns(int idx) {
    Columns row{{"idx", num(idx)},    {"level", "35"},      {"e_lv", "4"},           {"r_lv", "5"},
                {"page", "6"},        {"per_low", "0.6"},   {"per_middle", "0.3"},   {"per_high", "0.1"},
                {"totem_hp1", "700"}, {"totem_hp2", "800"}, {"totem_reward1", "70"}, {"totem_reward2", "80"}};
    for (int n = 1; n <= 5; ++n) {
        row.emplace_back("stat_" + num(n), num(n) + ".5");
        row.emplace_back("drop_" + num(n), num(100 * n));
    }
    // The wave number leads the name, so 2wave_3 is 23. With five rarities and steps of 10, no two
    // of the twenty cells are equal.
    for (int w = 1; w <= 4; ++w) addNumbered(row, num(w) + "wave_", "", 1, 5, 10 * w);
    return row;
}

inline Columns creatureStageColumns(int chapter, int stage) {
    Columns row{{"idx", num(chapter)}, {"num", num(stage)}, {"obj_num", "20202"}, {"tile_num", "202"},
                {"battle_type", "3"},  {"time", "90"},      {"wave_idx", "51"},   {"f_idx", "52"},
                {"level", "33"},       {"e_level", "2"},    {"r_level", "3"},     {"hp_boost", "150"}};
    addNumbered(row, "m", "", 1, 8, 7000);
    for (int n = 1; n <= 2; ++n) {
        row.emplace_back("f_reward" + num(n) + "_type", num(n));
        row.emplace_back("f_reward" + num(n) + "_idx", num(500 + n));
        row.emplace_back("f_reward" + num(n) + "_count", num(50 * n));
    }
    // These use 600 and 60 where the first rewards use 500 and 50. The chance is "0." followed by
    // n, so reward4_prob is 0.4; that pattern holds for one digit.
    for (int n = 1; n <= 4; ++n) {
        row.emplace_back("reward" + num(n) + "_type", num(n));
        row.emplace_back("reward" + num(n) + "_idx", num(600 + n));
        row.emplace_back("reward" + num(n) + "_count", num(60 * n));
        row.emplace_back("reward" + num(n) + "_prob", "0." + num(n));
    }
    return row;
}

inline Columns boxRateColumns(int idx) {
    Columns row{{"idx", num(idx)},
                {"type", "2"},
                {"count", "1"},
                {"name", text("item_name_box")},
                {"desc", text("item_desc_box")}};
    // n % 10 keeps per_10 at "0.00". Writing n itself would give "0.010", the same chance as
    // per_1, and the two columns could no longer be told apart.
    for (int n = 1; n <= 10; ++n) row.emplace_back("per_" + num(n), "0.0" + num(n % 10));
    // This table's value columns run from value_6 to value_10, holding 66 to 70.
    addNumbered(row, "value_", "", 6, 10, 60);
    return row;
}

// A JSON array of rows.
inline std::string rows(const std::vector<Columns>& each) {
    std::string json = "[";
    // The text starts as "[", so a size above 1 means a row is already in it and a comma is due.
    // An empty list gives "[]".
    for (const Columns& row : each) json += (json.size() > 1 ? "," : "") + loader_test::rowJson(row, {});
    return json + "]";
}

}  // namespace dungeon_rows
