#pragma once
#include <string>

// Plain rows of the equipment family's tables for the tests of derived values, where only the
// named columns matter; each loader's own tests use rows with every column distinct.
namespace equipment_rows {

inline std::string costs(const char* pattern, int first, int last, const std::string& value) {
    std::string columns;
    for (int n = first; n <= last; ++n) {
        std::string key = pattern;
        key.replace(key.find("%d"), 2, std::to_string(n));
        columns += ", \"" + key + "\": " + value;
    }
    return columns;
}

// A piece with stats 1 to 4 of 10, 20, 30 and 40 from grade 1 and a main value of 100, no table
// options.
inline std::string piece(int index, int typeMain, int subType, int grade, int material = 1) {
    return R"({"idx": )" + std::to_string(index) + R"(, "type_main": )" + std::to_string(typeMain) +
           R"(, "type_sub": )" + std::to_string(subType) + R"(, "resource_idx": 1, "name": "n", "grade": )" +
           std::to_string(grade) +
           R"(, "st_level": 1, "value": 100, "sv1": 10, "sv2": 20, "sv3": 30, "sv4": 40,
           "pt1": 0, "pt2": 0, "pv1": 0, "pv2": 0, "pv1_7": 0, "pv1_8": 0, "pv1_9": 0, "pv1_10": 0,
           "pv2_7": 0, "pv2_8": 0, "pv2_9": 0, "pv2_10": 0, "material": )" +
           std::to_string(material) + "}";
}

// Reinforcing takes 3 items and 500 gold, a rare step 2 scrolls.
inline std::string grade(int grade, int price, int rareScroll2 = 0) {
    return R"({"grade": )" + std::to_string(grade) + R"(, "r_order_count": 3, "r_gold": 500, "rare_scroll": 2,
        "rare_scroll2": )" +
           std::to_string(rareScroll2) + R"(, "option_scroll": 1, "price": )" + std::to_string(price) +
           R"(, "d_core_item_count": 0, "d_sub_item_count1": 0, "d_sub_item_grade1": 0,
        "d_sub_item_count2": 0, "d_sub_item_grade2": 0, "d_equip_material_box_count": 0,
        "d_relic_material_box_count": 0, "d_equip_ticket": 0, "d_relic_ticket": 0})";
}

// A step from this level uses item 301.
inline std::string reinforce(int level, const std::string& priceFactor = "0") {
    return R"({"r_level": )" + std::to_string(level) + R"(, "r_item": 301, "r_per": 1, "p_per": )" +
           priceFactor + costs("grade%d_r_cost", 6, 15, "1") + "}";
}

inline std::string item(int index) {
    return R"({"idx": )" + std::to_string(index) + R"(, "type": 1, "inventype": 1, "name": "n", "desc": "d",
        "value": 0, "price": 0, "continuity_type": 0, "gain_item_type": 0, "gain_item_idx": 0, "is_piece": 0,
        "use_condition_lv": 0, "is_sell": 0, "is_find": 0})";
}

// A "making" recipe of `made` whose first material is `firstMaterial`.
inline std::string making(int makingType, int made, int firstMaterial) {
    return R"({"idx": )" + std::to_string(makingType) + R"(, "e_idx": )" + std::to_string(made) +
           R"(, "price_type": 1, "price": 1, "count": 1, "m_per": 1, "mtype1": 5, "midx1": )" +
           std::to_string(firstMaterial) + R"(, "mcnt1": 1)" + costs("mtype%d", 2, 5, "0") +
           costs("midx%d", 2, 5, "0") + costs("mcnt%d", 2, 5, "0") + "}";
}

}  // namespace equipment_rows
