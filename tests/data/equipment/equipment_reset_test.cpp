/*
 * Checks that one reset empties the lists of the equipment family. Each case pairs a table name
 * and a row with a function that reads the size of one list. The test loads all the rows and
 * expects one record in each list, which proves that there is something to lose, then resets and
 * expects none.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

// Writes one JSON column per number, each led by a comma, so the result must follow another column
// inside an open object. The value goes in as raw JSON, so text would need its own quotes. Numbers
// 1 to 2 with mcnt%d and 3 give mcnt1 and mcnt2, both 3.
std::string resetFamilyColumns(const char* pattern, int first, int last, const char* value) {
    std::string columns;
    for (int n = first; n <= last; ++n) {
        // snprintf cuts a key to 31 characters without failing; the longest one here,
        // grade15_r_cost, has 14.
        char key[32];
        std::snprintf(key, sizeof key, pattern, n);
        columns += std::string(", \"") + key + "\": " + value;
    }
    return columns;
}

TEST(EquipmentResetTest, TheTableResetEmptiesEveryTableOfTheFamily) {
    struct Case {
        const char* table;
        std::string row;
        // Reads the list member directly, so the count does not depend on the rules of a lookup.
        std::function<std::size_t(const EquipmentTables&)> size;
    };
    const std::string materials = resetFamilyColumns("mtype%d", 1, 5, "1") +
                                  resetFamilyColumns("midx%d", 1, 5, "2") +
                                  resetFamilyColumns("mcnt%d", 1, 5, "3");
    // The making table stands here twice because idx sends its rows to different lists: 1 files an
    // item recipe, 5 an equipment recipe. A new list is covered only once it has a case here.
    const Case cases[] = {
        {"equipment_reinforce",
         R"({"r_level": 0, "r_item": 1, "r_per": 1, "p_per": 0)" +
             resetFamilyColumns("grade%d_r_cost", 6, 15, "1") + "}",
         [](const EquipmentTables& t) { return t.equipReinforceList.size(); }},
        {"equipment_drop", R"({"idx": 1)" + resetFamilyColumns("eg_per%d", 1, 6, "0.1") + "}",
         [](const EquipmentTables& t) { return t.equipDropList.size(); }},
        {"equip_exp", R"({"type_main": 1, "grade": 1, "exp": 1})",
         [](const EquipmentTables& t) { return t.equipExpList.size(); }},
        {"equip_change_essence", R"({"type_main": 1, "grade": 1, "idx": 1, "count": 1})",
         [](const EquipmentTables& t) { return t.equipChangeEssenceList.size(); }},
        {"item", R"({"idx": 1, "type": 1, "inventype": 1, "name": "n", "desc": "d", "value": 0, "price": 0,
            "continuity_type": 0, "gain_item_type": 0, "gain_item_idx": 0, "is_piece": 0, "use_condition_lv": 0,
            "is_sell": 0, "is_find": 0})",
         [](const EquipmentTables& t) { return t.itemList.size(); }},
        {"making",
         R"({"idx": 1, "e_idx": 1, "price_type": 1, "price": 1, "count": 1, "m_per": 1)" + materials + "}",
         [](const EquipmentTables& t) { return t.makingItemList.size(); }},
        {"making",
         R"({"idx": 5, "e_idx": 1, "price_type": 1, "price": 1, "count": 1, "m_per": 1)" + materials + "}",
         [](const EquipmentTables& t) { return t.makingEquipList.size(); }},
        {"equipment_upgrade",
         R"({"e_idx": 1, "grade": 6, "price": 1, "count": 1, "mgrade1": 5, "mgrade2": 5)" + materials + "}",
         [](const EquipmentTables& t) { return t.makingEquipUpgradeList.size(); }},
        {"equipment_data_chip", R"({"idx": 2, "type_main": 1, "grade": 1, "passive_type": 1, "p_pvp1": 0,
            "effect_icon": 1, "passive_value": 0.1, "resource_idx": "chip", "option_change_prob": 0.1})",
         [](const EquipmentTables& t) { return t.equipDataChipList.size(); }},
        {"equipment_data_chip_summon", R"({"idx": 1, "type": 1, "itemidx": 1, "1_price": 1, "10_price": 1,
            "1_discount": 1, "10_discount": 1, "1_discount_times": 1, "10_discount_times": 1})",
         [](const EquipmentTables& t) { return t.dataChipGachaList.size(); }},
    };
    // Sizes are compared with exactly 1, so records left by an earlier test would spoil the
    // counts.
    loader_kit::reset();
    // Taken once and used after the second reset too, so the reset has to empty this object in
    // place, not replace it.
    const EquipmentTables& tables = GameManager::getInstance().equipment();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // A failed load ends the test with the loader's message, since the size checks would then
        // mean nothing.
        ASSERT_TRUE(loader_kit::loadRow(c.table, false, c.row))
            << GameManager::getInstance().getLoadErrorMessage();
        EXPECT_EQ(c.size(tables), 1u);
    }
    // All ten lists are filled by now, so this single call has to empty them together.
    loader_kit::reset();
    for (const Case& c : cases) EXPECT_EQ(c.size(tables), 0u) << c.table;
}

}  // namespace
