/*
 * Builds valid skill table rows as lists of column names and raw JSON values for the loader tests.
 * common makes the shared columns, and hero, legend and pet append what their own tables ask for,
 * while flow builds the separate boss flow row. The tests compare loaded records with these
 * literal values and sometimes drop a column by position, so both values and order matter to them.
 */
#pragma once
#include <initializer_list>
#include <string>

#include "data/row_json.h"

// Example rows of the skill tables, distinct values in every column.
namespace skill_rows {

inline loader_test::Columns common(int idx, int num) {
    loader_test::Columns row = {
        {"idx", std::to_string(idx)},
        {"num", std::to_string(num)},
        {"name", "\"skill_name_1\""},
        {"desc", "\"skill_desc_1\""},
        {"cooltime", "10"},
        {"cooltime_sub", "0.5"},
        {"target", "2"},
        {"target_range", "3"},
        {"range", "150.5"},
        {"angle", "45"},
        {"hit_count", "4"},
        {"time", "2.5"},
        {"time_add", "0.25"},
        {"value", "10"},
        {"value_add", "2"},
    };
    // Values are derived from the effect number: effect 2 gets type 102, duration 2.5 and value
    // 22. The checks in the skill table test repeat this arithmetic.
    for (int effect = 1; effect <= 2; ++effect) {
        const std::string e = "effect" + std::to_string(effect);
        row.emplace_back(e, std::to_string(100 + effect));
        row.emplace_back(e + "_continue", std::to_string(effect) + ".5");
        row.emplace_back(e + "_continue_add", "0.5");
        row.emplace_back(e + "_value", std::to_string(20 + effect));
        row.emplace_back(e + "_value_add", "1.5");
    }
    row.emplace_back("passive", "2601");
    return row;
}

// Continues the numbering of the first two effects with 103, 3.5 and 23.
inline void addThirdEffect(loader_test::Columns& row) {
    row.emplace_back("effect3", "103");
    row.emplace_back("effect3_continue", "3.5");
    row.emplace_back("effect3_continue_add", "0.5");
    row.emplace_back("effect3_value", "23");
    row.emplace_back("effect3_value_add", "1.5");
}

inline loader_test::Columns hero(int idx, int num) {
    loader_test::Columns row = common(idx, num);
    row.emplace_back("skill_addon", "7");
    row.emplace_back("skill_addon2", "8");
    row.emplace_back("skill_enforce", "9");
    // The third effect goes last because a test removes effect3_value_add with pop_back.
    addThirdEffect(row);
    return row;
}

inline loader_test::Columns legend(int idx, int num) {
    loader_test::Columns row = common(idx, num);
    row.emplace_back("skill_addon", "7");
    addThirdEffect(row);
    return row;
}

inline loader_test::Columns pet(int idx, int num) {
    loader_test::Columns row = common(idx, num);
    row.emplace_back("target_ally", "1");
    return row;
}

// A boss flow whose steps 1.. use the given slots, every other step empty.
inline loader_test::Columns flow(int idx, std::initializer_list<int> slots) {
    loader_test::Columns row = {{"idx", std::to_string(idx)}};
    auto slot = slots.begin();
    for (int step = 1; step <= 10; ++step) {
        const std::string number = std::to_string(step);
        // Slots are used up one per step, and 0 fills the steps after the list ends. {1, 2} gives
        // order1_idx 1, order2_idx 2 and 0 for order3_idx to order10_idx. Slots beyond the tenth
        // are ignored.
        row.emplace_back("order" + number + "_idx", std::to_string(slot != slots.end() ? *slot++ : 0));
        row.emplace_back("order" + number + "_time", std::to_string(step) + ".5");
    }
    return row;
}

}  // namespace skill_rows
