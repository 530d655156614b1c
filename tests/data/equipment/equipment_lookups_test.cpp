/*
 * Checks the equipment queries whose answers are derived from loaded rows or from settings: the
 * classes a sub type admits, the lists by main type, grade and class, and the added-option counts
 * per grade. Rows go in through the fixture's load and are read back through the tables of the
 * shared manager. The option counts come from GameManager settings, which the fixture puts back to
 * zero after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_rows.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/records/info_equip.h"

namespace {

// Keeps the order and any duplicates, so comparing the result also pins the order in which a
// lookup lists its pieces.
std::vector<int> lookupIndexes(const std::vector<InfoEquip*>& pieces) {
    std::vector<int> all;
    for (const InfoEquip* piece : pieces) all.push_back(piece->getIndex());
    return all;
}

class EquipmentLookupsTest : public loader_kit::TableTest {
protected:
    EquipmentLookupsTest() : TableTest("equipment") {}

    void TearDown() override {
        // Zeroes all ten grades, whichever a test has set, so that no count carries over to a
        // later test.
        for (int grade = 1; grade <= 10; ++grade) setAddOptions(grade, 0.0f);
        TableTest::TearDown();
    }

    // Relies on the ten per-grade settings being consecutive enumerators: grade 3 lands two past
    // EQUIP_SUBOPTION_COUNT_GRADE1. The grade is not checked, so callers must stay within 1 to 10.
    static void setAddOptions(int grade, float count) {
        GameManager::SetSettingValue(
            static_cast<E_SETTING>(static_cast<int>(E_SETTING::EQUIP_SUBOPTION_COUNT_GRADE1) + grade - 1),
            count);
    }

    EquipmentTables& tables = manager.equipment();
};

TEST(EquipmentClassTest, WeaponsAndArmourAdmitOneClassTheRestAll) {
    struct Case {
        int subType;
        std::vector<int> classes;
    };
    const Case cases[] = {{1, {1}},
                          {6, {1}},
                          {2, {2}},
                          {7, {2}},
                          {5, {5}},
                          {10, {5}},
                          {11, {1, 2, 3, 4, 5}},
                          {12, {1, 2, 3, 4, 5}},
                          {0, {1, 2, 3, 4, 5}}};
    for (const Case& c : cases) EXPECT_EQ(EquipmentTables::GetEquipClass(c.subType), c.classes) << c.subType;
}

TEST_F(EquipmentLookupsTest, ListsByMainTypeGradeAndClass) {
    ASSERT_TRUE(load(false, equipment_rows::piece(1, 1, 1, 5, 0)));
    ASSERT_TRUE(load(false, equipment_rows::piece(2, 2, 7, 5, 0)));
    // 0x201 has 1 in its low byte, so this piece is listed under main type 1, and its sub type 11
    // admits all classes.
    ASSERT_TRUE(load(false, equipment_rows::piece(3, 0x201, 11, 3, 0)));
    ASSERT_TRUE(load(false, equipment_rows::piece(4, 5, 13, 11, 0)));
    EXPECT_EQ(lookupIndexes(tables.GetEquipByEquipType(1)), (std::vector<int>{1, 3}));
    // The argument is reduced like the stored type: 0x301 shares its low byte with 1 and gives the
    // same list.
    EXPECT_EQ(lookupIndexes(tables.GetEquipByEquipType(0x301)), (std::vector<int>{1, 3}));
    EXPECT_EQ(lookupIndexes(tables.GetEquipByGrade(5)), (std::vector<int>{1, 2}));
    EXPECT_EQ(lookupIndexes(tables.GetEquipByClassType(1)), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(lookupIndexes(tables.GetEquipByClassType(2)), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(tables.GetEquip().size(), 4u);
}

TEST_F(EquipmentLookupsTest, AddedOptionCountsByGrade) {
    setAddOptions(1, 1.0f);
    setAddOptions(2, 1.0f);
    // The fraction is cut, not rounded: 2.9 counts as 2.
    setAddOptions(3, 2.9f);
    setAddOptions(10, 4.0f);
    struct Case {
        int grade;
        int count;
        bool adds;
    };
    // In these cases the flag is true just where the count rises above that of the grade before:
    // grade 2 repeats the 1 of grade 1 and adds nothing, grade 3 goes from 1 to 2. Grades 0 and 11
    // lie outside the settings and count 0.
    for (const Case& c : {Case{0, 0, false}, Case{1, 1, true}, Case{2, 1, false}, Case{3, 2, true},
                          Case{9, 0, false}, Case{10, 4, true}, Case{11, 0, false}}) {
        EXPECT_EQ(EquipmentTables::GetEquipAddOption(c.grade), c.count) << c.grade;
        EXPECT_EQ(EquipmentTables::IsEquipAddOption(c.grade), c.adds) << c.grade;
    }
    ASSERT_TRUE(load(false, equipment_rows::piece(1, 1, 1, 3, 0)));
    // Has the same grade as piece 1, so the 0 expected below comes from the kind of piece and not
    // from its grade.
    ASSERT_TRUE(load(false, equipment_rows::piece(2, 6, 14, 3, 0)));
    EXPECT_EQ(EquipmentTables::GetEquipAddOption(tables.GetEquip(1)), 2);
    EXPECT_EQ(EquipmentTables::GetEquipAddOption(tables.GetEquip(2)), 0) << "relics carry no added options";
    EXPECT_EQ(EquipmentTables::GetEquipAddOption(nullptr), 0);
}

}  // namespace
