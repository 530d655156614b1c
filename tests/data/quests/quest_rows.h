/*
 * Builds table rows as pairs of a column name and the JSON text of its value, which the tests pass
 * to rowJson together with the columns they want to override. Text values therefore carry their
 * own quotes, while numbers are plain digits. Key columns come from the arguments, and the
 * numbered reward columns are derived from a base so that a test can compute what it expects.
 */
#pragma once
#include <cstdio>
#include <string>

#include "data/row_json.h"

// Full example rows of the quest tables, distinct values in every column.
namespace quest_rows {

using loader_test::Columns;

// Type, index and count of reward i become base + i, base + 10 + i and base + 20 + i: base 100
// gives reward 2 the values 102, 112 and 122. The three ranges stay apart up to ten rewards.
// countPattern is used as a format and must hold exactly one %d.
inline void addRewards(Columns& row, int count, const char* countPattern, int base) {
    char key[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(key, sizeof key, "reward%d_type", i);
        row.emplace_back(key, std::to_string(base + i));
        std::snprintf(key, sizeof key, "reward%d_idx", i);
        row.emplace_back(key, std::to_string(base + 10 + i));
        std::snprintf(key, sizeof key, countPattern, i);
        row.emplace_back(key, std::to_string(base + 20 + i));
    }
}

inline Columns questNormal(int town, int npc, int num) {
    Columns row{{"town_idx", std::to_string(town)},
                {"npc_num", std::to_string(npc)},
                {"quest_num", std::to_string(num)},
                {"quest_title", R"("qn_title")"},
                {"quest_desc", R"("qn_desc")"},
                {"rare", "2"},
                {"quest_type", "1"},
                {"quest_count", "40"},
                {"quest_idx", "77"}};
    addRewards(row, 3, "reward%d_count", 100);
    return row;
}

// The count also sets the reward base, so levels of one quest differ in their rewards too: count 7
// gives reward 6 the type 706.
inline Columns questDaily(int idx, int dailyType, long long count) {
    Columns row{{"idx", std::to_string(idx)},
                {"daily_type", std::to_string(dailyType)},
                {"quest_title", R"("qd_title")"},
                {"quest_desc", R"("qd_desc")"},
                {"quest_count", std::to_string(count)}};
    addRewards(row, 6, "reward%d_count", static_cast<int>(count) * 100);
    row.emplace_back("quest_type", "2");
    return row;
}

inline Columns achievement(int idx, long long count) {
    Columns row{{"idx", std::to_string(idx)},
                {"quest_title", R"("ach_title")"},
                {"quest_desc", R"("ach_desc")"},
                {"quest_count", std::to_string(count)}};
    addRewards(row, 2, "reward%d_count", static_cast<int>(count) * 100);
    return row;
}

// The first reward's columns have no number, so addRewards cannot name them. The values run from 1
// to 9, which gives reward i, counted from 0, the type 1 + 3 * i.
inline Columns weekMission(int week, int type, int idx) {
    return {{"week_idx", std::to_string(week)},
            {"event_type", std::to_string(type)},
            {"event_idx", std::to_string(idx)},
            {"event_title", R"("wm_title")"},
            {"event_count", "20"},
            {"reward_type", "1"},
            {"reward_idx", "2"},
            {"reward_count", "3"},
            {"reward_type2", "4"},
            {"reward_idx2", "5"},
            {"reward_count2", "6"},
            {"reward_type3", "7"},
            {"reward_idx3", "8"},
            {"reward_count3", "9"},
            {"url_1", R"("u1")"},
            {"url_2", R"("u2")"}};
}

// This table ends its count columns in _cnt, hence the separate pattern. Base 0 gives types 1 to
// 4, indexes 11 to 14 and counts 21 to 24.
inline Columns levelReward(int level) {
    Columns row{{"level", std::to_string(level)}};
    addRewards(row, 4, "reward%d_cnt", 0);
    return row;
}

}  // namespace quest_rows
