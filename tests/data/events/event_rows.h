/*
 * Builds complete example rows for the event tables as lists of column name and JSON value, which
 * a test can override before they become JSON text. The values are raw JSON: number() gives bare
 * digits, text() adds quotes, and a literal such as "31" therefore lands in the file as a number.
 * The parameters fill the columns that tests vary, and the fixed values let a test compare a
 * loaded record with known numbers. file() then joins rows already turned into JSON text into the
 * array that a whole table pass reads.
 */
#pragma once
#include <string>
#include <vector>

#include "data/row_json.h"

// Full example rows of the event tables, keyed as their tests need.
namespace event_rows {

using loader_test::Columns;

// The value is quoted but not escaped, so a quote mark or backslash inside it would break the
// JSON. An empty value gives an empty JSON string, which is not the same as null.
inline std::string text(const std::string& value) { return "\"" + value + "\""; }
inline std::string number(int value) { return std::to_string(value); }

// A JSON array of the rows.
inline std::string file(const std::vector<std::string>& rows) {
    // The opening bracket alone has size 1, so the first row gets no comma before it. Rows {a} and
    // {b} give [{a},{b}], and an empty list gives [].
    std::string json = "[";
    for (const std::string& row : rows) json += (json.size() > 1 ? "," : "") + row;
    return json + "]";
}

inline Columns event(int idx) {
    return {{"idx", number(idx)},
            {"eventidx", "31"},
            {"button_position", "2"},
            {"url_1", text("https://example.test/a")},
            {"url_2", text("https://example.test/b")},
            {"category", "4"},
            {"reward_type", "1"},
            {"reward_idx", "2"},
            {"position_x", "120"},
            {"position_y", "-40"}};
}

inline Columns dailyEvent(int idx) {
    return {{"idx", number(idx)}, {"type", "1"}, {"ridx", "3"}, {"desc", text("game_event_desc_1")}};
}

// The parameter fills event_idx, the number GetSpecialEventInfo finds the record by. The dates are
// plain integers, not quoted text.
inline Columns specialEvent(int eventIdx) {
    return {{"start_date", "20260101"},  {"end_date", "20260131"}, {"event_title", text("special_event_1")},
            {"initialize_termday", "7"}, {"event_type", "2"},      {"event_idx", number(eventIdx)},
            {"event_count", "10"},       {"reward_type", "1"},     {"reward_idx", "2"},
            {"reward_count", "500"}};
}

// The time goes in as text whatever its form, so a test can pass "7", "10:30:15" or an empty
// string and see what the loader makes of it.
inline Columns localPush(int idx, const std::string& time) {
    return {{"idx", number(idx)},
            {"weekidx", "3"},
            {"time", text(time)},
            {"name", text("push_title_1")},
            {"desc", text("push_desc_1")}};
}

// Column order matters here: the dungeon lookup test changes e_level by its position, as element 1
// of this list.
inline Columns dungeonLevel(int level) {
    return {{"level", number(level)},
            {"e_level", "3"},
            {"r_level", "5"},
            {"bossidx", "7001"},
            {"clear_reward_type1", "1"},
            {"clear_reward_idx1", "2"},
            {"clear_reward_cnt1", "300"},
            {"clear_reward_type2", "4"},
            {"clear_reward_idx2", "1501"},
            {"clear_reward_cnt2", "2"}};
}

// The key is day; idx is the index of the reward.
inline Columns attend(int day) {
    return {{"day", number(day)}, {"reward", "1"}, {"idx", "2"}, {"count", "100"}};
}

// The series goes into type, which keeps two rows of the same day apart. A test gives them
// different counts to see which one it got.
inline Columns firstAttend(int day, int series, int count = 100) {
    return {{"day", number(day)},
            {"type", number(series)},
            {"reward", "1"},
            {"idx", "2"},
            {"count", number(count)}};
}

inline Columns eventAttend(int idx) {
    return {{"idx", number(idx)}, {"event_idx", "12"}, {"week", "2"},       {"order", "5"},
            {"reward_type", "1"}, {"reward_idx", "2"}, {"reward_cnt", "50"}};
}

// 12.5 has an exact binary form, so a float holds it without rounding.
inline Columns pullItem(int idx) {
    return {{"idx", number(idx)}, {"day", "2"},   {"i_type", "4"},  {"i_idx", "1501"},
            {"i_count", "3"},     {"i_max", "5"}, {"i_per", "12.5"}};
}

inline Columns pickStep(int idx) {
    return {{"idx", number(idx)}, {"count", "10"}, {"i_type", "1"}, {"i_idx", "2"}, {"i_count", "200"}};
}

inline Columns vote(int day, int idx, const std::string& question = "vote_question_1") {
    return {{"day", number(day)},
            {"idx", number(idx)},
            {"type", "1"},
            {"question", text(question)},
            {"answer1", text("vote_answer_1")},
            {"answer2", text("vote_answer_2")}};
}

inline Columns boardSlot(int group, int slot) {
    Columns row = {{"group_idx", number(group)}, {"slot_idx", number(slot)}, {"slot_type", "2"}};
    // Reward n: type n, index 100 + n, count 10 × n.
    for (int n = 1; n <= 3; ++n) row.emplace_back("reward_type" + number(n), number(n));
    // For n = 2 the slot gets type 2, index 102 and count 20. The columns come grouped by kind:
    // three types, three indexes, three counts.
    for (int n = 1; n <= 3; ++n) row.emplace_back("reward_idx" + number(n), number(100 + n));
    for (int n = 1; n <= 3; ++n) row.emplace_back("reward_count" + number(n), number(10 * n));
    return row;
}

inline Columns handSlot(int slot) {
    return {{"mission_type", "3"}, {"slot_idx", number(slot)}, {"mission_count", "4"}, {"reward_type", "1"},
            {"reward_idx", "2"},   {"reward_count", "60"},     {"slot_prob", "0.25"}};
}

inline Columns tile(int idx) {
    return {{"idx", number(idx)}, {"obj_num", "20101"}, {"tile_num", "201"}, {"f_idx", "9"},
            {"m_idx1", "9001"},   {"m_idx2", "9002"},   {"m_idx3", "9003"}};
}

inline Columns tileReward(int idx) {
    return {{"idx", number(idx)},
            {"type", "2"},
            {"reward_type", "1"},
            {"reward_idx", "2"},
            {"reward_count", "70"}};
}

inline Columns tileLevel(int idx) {
    return {{"idx", number(idx)}, {"m_level", "40"}, {"m_elevel", "3"}, {"m_rlevel", "6"}};
}

inline Columns rouletteSlot(int type, int idx) {
    return {{"eventidx", "55"},  {"type", number(type)}, {"idx", number(idx)}, {"reward_type", "1"},
            {"reward_idx", "2"}, {"reward_count", "80"}, {"prob", "0.125"}};
}

inline Columns decoration(int idx) {
    return {{"idx", number(idx)},     {"position_x", "40"},    {"position_y", "-12"},
            {"cost_itemidx", "1601"}, {"cost_count", "3"},     {"reward_type1", "1"},
            {"reward_idx1", "2"},     {"reward_count1", "90"}, {"reward_type2", "4"},
            {"reward_idx2", "1501"},  {"reward_count2", "1"},  {"img_res", text("tree_deco_1")}};
}

}  // namespace event_rows
