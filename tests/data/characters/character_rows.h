/*
 * Builds sample table rows as lists of column name and value text, where numbers are bare text and
 * strings carry their own escaped quotes. The hero and zuvuvor rows start from one shared set of
 * unit columns and append their own, while the other builders write out their whole row. Arguments
 * set the keys and a few values, and the rest are fixed literals. Nothing is shared between calls,
 * so a caller may change a returned row freely.
 */
#pragma once
#include <string>

#include "data/row_json.h"

// Full example rows of the character family's tables.
namespace character_rows {

using loader_test::Columns;

// Changing a value here changes both hero and zuvuvor rows. The rid is derived from the id but
// never equal to it: id 101 gives rid 106 and the name "unit_name_101".
inline Columns common(int id) {
    const std::string i = std::to_string(id);
    return {{"id", i},
            {"rid", std::to_string(id + 5)},
            {"name", "\"unit_name_" + i + "\""},
            {"class", "2"},
            {"size", "1"},
            {"stat1", "400"},
            {"stat2", "60"},
            {"stat3", "20"},
            {"stat4", "10"},
            {"hit_count", "2"},
            {"attack_speed", "1.25"},
            {"attack_range", "70.5"},
            {"attack_splash_area", "40.5"},
            {"attack_splash_ratio", "0.5"},
            {"move_speed", "110.7"},
            {"manual_vision", "12.9"}};
}

// Takes the first list by value, so the caller's own list stays as it was. It only appends: a name
// present in both lists ends up in the row twice rather than being overridden.
inline Columns with(Columns columns, const Columns& more) {
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

inline Columns hero(int id) {
    return with(common(id), {{"tribe", "3"},
                             {"order", "40"},
                             {"m1", "102"},
                             {"m2", "103"},
                             {"m3", "104"},
                             {"story", "\"story_" + std::to_string(id) + "\""},
                             {"is_release", "0"}});
}

// Only id and rarity vary. The middle seal is 0 while its neighbours are not, so the row has a
// zero between two filled slots.
inline Columns zuvuvor(int id, int rarity) {
    return with(common(id), {{"use_unuse", "1"},
                             {"rarity", std::to_string(rarity)},
                             {"born_area", "2"},
                             {"m1", "11"},
                             {"m2", "12"},
                             {"m3", "13"},
                             {"park_cost", "30"},
                             {"park_cooltime", "90"},
                             {"park_move_speed", "120"},
                             {"seal1", "7"},
                             {"seal2", "0"},
                             {"seal3", "8"}});
}

// Repeats many column names from common() with other values, so it is written out in full;
// appending to common() would leave duplicates. Here rid is id + 100, so id 7 gives 107.
inline Columns legend(int id) {
    const std::string i = std::to_string(id);
    return {{"id", i},
            {"rid", std::to_string(id + 100)},
            {"order", "5"},
            {"hidden_grade", "6"},
            {"is_release", "1"},
            {"name", "\"legend_name_" + i + "\""},
            {"tribe", "2"},
            {"class", "1"},
            {"size", "1"},
            {"stat1", "900"},
            {"stat2", "90"},
            {"stat3", "45"},
            {"stat4", "20"},
            {"hit_count", "1"},
            {"attack_speed", "1.5"},
            {"attack_range", "80.5"},
            {"attack_splash_area", "0"},
            {"attack_splash_ratio", "0"},
            {"move_speed", "115.5"},
            {"manual_vision", "300.9"},
            {"m1", "102"},
            {"m2", "103"},
            {"m3", "104"},
            {"story", "\"legend_story_" + i + "\""}};
}

// The hero argument lands in character_id, not in idx. The first and third passives hold the same
// number, so the row includes a repeated value.
inline Columns costume(int idx, int hero) {
    return {{"idx", std::to_string(idx)},
            {"character_id", std::to_string(hero)},
            {"price", "500"},
            {"passive1", "113"},
            {"passive2", "114"},
            {"passive3", "113"},
            {"ridx", "\"summer\""},
            {"name", "\"costume_name\""},
            {"value1", "10"},
            {"value2", "5"},
            {"value3", "1"},
            {"value1_add", "2"},
            {"value2_add", "1"},
            {"value3_add", "0.5"},
            {"max_lv", "10"},
            {"price_start", "100"},
            {"price_add", "50"},
            {"price_max", "600"},
            {"event_type", "3"}};
}

inline Columns portrait(int idx) {
    return {{"idx", std::to_string(idx)},        {"icon_default_state", "1"},
            {"desc_default_state", "0"},         {"quest_title", "\"portrait_title\""},
            {"quest_desc_before", "\"before\""}, {"quest_desc_after", "\"after\""}};
}

// Numbered values are computed from the slot number, and some also from level, so a swapped column
// shows up as a wrong number.
inline Columns artifact(int hero, int level) {
    Columns row = {{"character_idx", std::to_string(hero)},
                   {"e_level", std::to_string(level)},
                   {"name", "\"artifact\""}};
    for (int n = 1; n <= 4; ++n) {
        row.push_back({"m_type" + std::to_string(n), std::to_string(n)});
        row.push_back({"m_idx" + std::to_string(n), std::to_string(400 + n)});
        row.push_back({"m_count" + std::to_string(n), std::to_string(10 * n)});
        // The slot number sits inside this name, as in stat1_value, unlike the names above that
        // end with it. Level 3 gives 4, 5, 6 and 7.
        row.push_back({"stat" + std::to_string(n) + "_value", std::to_string(level + n)});
    }
    // There are three of these against four slots above. Level 3 gives 31, 32 and 33; from level 1
    // up they stay clear of the stat values, but at level 0 they overlap.
    for (int n = 1; n <= 3; ++n)
        row.push_back({"unique_value" + std::to_string(n), std::to_string(level * 10 + n)});
    return row;
}

inline Columns recommend(int rank, int type) {
    return {{"rank", std::to_string(rank)},
            {"type", std::to_string(type)},
            {"idx1", "101"},
            {"idx2", "102"},
            {"idx3", "103"},
            {"idx4", "104"},
            {"idx5", "105"}};
}

// A deck passive of that kind, minimum and conditions, with bonus kinds k1..k3.
inline Columns deckPassive(int idx, int type, int min, const std::string (&conditions)[5], int k1 = 101,
                           int k2 = 102, int k3 = 103) {
    Columns row = {{"idx", std::to_string(idx)},
                   {"name", "\"dp_name\""},
                   {"desc", "\"dp_desc\""},
                   {"condition", "\"dp_cond\""},
                   {"type", std::to_string(type)},
                   {"min", std::to_string(min)},
                   {"max", "5"}};
    // Condition text goes in unchanged, so a string condition must already include its JSON
    // quotes. The parameter is a reference to an array of exactly five, which keeps this index in
    // range.
    for (int n = 1; n <= 5; ++n) row.push_back({"condition_" + std::to_string(n), conditions[n - 1]});
    const int kinds[] = {k1, k2, k3};
    for (int n = 1; n <= 3; ++n) {
        row.push_back({"passive_" + std::to_string(n), std::to_string(kinds[n - 1])});
        // Joined as text to give exactly 1.5, 2.5 and 3.5, where std::to_string on a double would
        // add trailing zeros. The next line gives 0.1 to 0.3 and relies on n being a single digit.
        row.push_back({"value_" + std::to_string(n), std::to_string(n) + ".5"});
        row.push_back({"value_add_" + std::to_string(n), "0." + std::to_string(n)});
    }
    return row;
}

}  // namespace character_rows
