#pragma once
#include <cstdio>
#include <initializer_list>
#include <string>

#include "data/row_json.h"

// Full example rows of the event battle tables, distinct values in every column.
namespace event_battle_rows {

using loader_test::Columns;

// Appends the members `pattern` formats with first to last, member n holding base + n.
inline void addNumbered(Columns& row, const char* pattern, int first, int last, int base) {
    for (int n = first; n <= last; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, pattern, n);
        row.emplace_back(key, std::to_string(base + n));
    }
}

// Each reward's type, index and count in turn: type 10 + n, index 100 + n, count 1000 + n.
inline void addRewards(Columns& row, const char* type, const char* idx, const char* count, int rewards) {
    for (int n = 1; n <= rewards; ++n) {
        addNumbered(row, type, n, n, 10);
        addNumbered(row, idx, n, n, 100);
        addNumbered(row, count, n, n, 1000);
    }
}

inline Columns buffSelect(int wave) {
    return {{"wave_idx", std::to_string(wave)},
            {"lv", "30"},
            {"e_lv", "4"},
            {"r_lv", "2"},
            {"mon_m1", "2101"},
            {"mon_m2", "2102"},
            {"mon_m3", "2103"},
            {"mon_m4", "2104"},
            {"mon_m5", "2105"},
            {"reward_type1", "4"},
            {"reward_idx1", "501"},
            {"reward_count1", "3"}};
}

inline Columns buffSelectPattern(int wave, int pos) {
    return {{"wave_idx", std::to_string(wave)}, {"pos", std::to_string(pos)}, {"mon", "3"}, {"time", "1.5"}};
}

inline Columns rankTier(int idx) {
    Columns row = {{"idx", std::to_string(idx)}, {"rank_min", "4"}, {"rank_max", "10"}};
    addRewards(row, "reward_type%d", "reward_idx%d", "reward_count%d", 5);
    return row;
}

inline Columns buffSelectReward(int idx) {
    Columns row = rankTier(idx);
    row.emplace_back("name", "\"Top 10\"");
    return row;
}

inline Columns ancientBoss(int level) {
    return {{"d_level", std::to_string(level)},
            {"obj_num", "7"},
            {"m1", "3001"},
            {"b_level", "45"},
            {"e_level", "5"},
            {"r_level", "3"},
            {"reward_type", "2"},
            {"reward_idx", "0"},
            {"reward_count", "500"},
            {"time_limit", "180"}};
}

inline Columns ruinsPlate(int idx) {
    return {{"idx", std::to_string(idx)},
            {"group", "2"},
            {"next_idx1", "4"},
            {"next_idx2", "5"},
            {"next_idx3", "0"},
            {"obj_num", "11"},
            {"f_type", "5"},
            {"f_idx", "12"},
            {"lv", "40"},
            {"e_lv", "6"},
            {"r_lv", "1"},
            {"reward_type", "4"},
            {"reward_idx", "1301"},
            {"reward_value", "2"},
            {"reward_frame", "1"},
            {"m1", "2201"},
            {"m2", "2202"},
            {"m3", "3203"},
            {"m_hp", "2.5"},
            {"position", "3"},
            {"left", "1"},
            {"mid", "0"},
            {"right", "1"}};
}

inline Columns halloweenWave(int idx, int wave) {
    Columns row = {{"idx", std::to_string(idx)},
                   {"wave", std::to_string(wave)},
                   {"point", "15"},
                   {"obj_num", "21"},
                   {"tile_num", "22"},
                   {"wave_idx", "1"},
                   {"f_type", "8"},
                   {"f_idx", "23"},
                   {"level", "50"},
                   {"e_level", "7"},
                   {"r_level", "2"},
                   {"hp_boost", "25"}};
    addNumbered(row, "m%d", 1, 10, 2300);
    return row;
}

inline Columns halloweenReward(int idx) {
    Columns row = {{"idx", std::to_string(idx)}, {"point", "300"}};
    addRewards(row, "reward%d_type", "reward%d_idx", "reward%d_count", 3);
    return row;
}

inline Columns mirrorTile(int x, int y) {
    Columns row = {{"x", std::to_string(x)}, {"y", std::to_string(y)}, {"_name", "\"mirror_tile_1\""},
                   {"obj_num", "31"},        {"tile_num", "32"},       {"f_type", "1"},
                   {"f_idx", "33"},          {"wave_idx_1", "34"},     {"wave_idx_2", "35"}};
    for (int n = 1; n <= 4; ++n) {
        addNumbered(row, "level_%d", n, n, 10);
        addNumbered(row, "e_level_%d", n, n, 20);
        addNumbered(row, "r_level_%d", n, n, 30);
    }
    addRewards(row, "d_type%d", "d_idx%d", "d_cnt%d", 12);
    row.emplace_back("best_reward", "1");
    addNumbered(row, "m%d", 1, 8, 2400);
    return row;
}

inline Columns mirrorReward(int level, int idx) {
    Columns row = {{"idx", std::to_string(idx)}, {"level", std::to_string(level)}, {"point", "5"}};
    addRewards(row, "reward_type%d", "reward_idx%d", "reward_count%d", 3);
    return row;
}

inline Columns indianaStage(int stage) {
    Columns row = {{"stage_idx", std::to_string(stage)},
                   {"key_num", "6"},
                   {"time", "90.5"},
                   {"level", "60"},
                   {"e_level", "8"},
                   {"r_level", "4"},
                   {"hp_boost", "30"}};
    addNumbered(row, "m%d", 1, 10, 2500);
    return row;
}

inline Columns indianaTile(int stage, int group, int num) {
    Columns row = {{"stage_idx", std::to_string(stage)},
                   {"idx", std::to_string(group)},
                   {"num", std::to_string(num)},
                   {"f_type", "2"},
                   {"f_idx", "41"}};
    addRewards(row, "reward%d_type", "reward%d_idx", "reward%d_count", 3);
    return row;
}

inline Columns indianaBuff(int buff, const char* value) {
    return {{"buff_idx", std::to_string(buff)}, {"buff_val", value}, {"buff_prob", "0.25"}};
}

// Rows as one table file.
inline std::string file(std::initializer_list<Columns> rows) {
    std::string json = "[";
    for (const Columns& row : rows) json += (json.size() > 1 ? "," : "") + loader_test::rowJson(row, {});
    return json + "]";
}

}  // namespace event_battle_rows
