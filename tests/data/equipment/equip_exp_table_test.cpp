/*
 * Checks that equipment experience rows load into records identified by main type and grade
 * together. One test covers the columns, the other what a refresh may and may not touch.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_exp.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;

Columns expColumns(int typeMain, int grade, int exp) {
    return {{"type_main", std::to_string(typeMain)},
            {"grade", std::to_string(grade)},
            {"exp", std::to_string(exp)}};
}

class EquipExpLoaderTest : public loader_kit::TableTest {
protected:
    EquipExpLoaderTest() : TableTest("equip_exp") {}

    EquipmentTables& tables = manager.equipment();
};

TEST_F(EquipExpLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoEquipExp>({
        "equip_exp",
        expColumns(2, 4, 160),
        [](GameManager& m) { return m.equipment().GetInfoEquipExp(2, 4); },
        [](const InfoEquipExp& record) {
            EXPECT_EQ(record.getTypeMain(), 2);
            EXPECT_EQ(record.getGrade(), 4);
            EXPECT_EQ(record.getExp(), 160);
        },
    });
}

// A record is its main type and grade together: a refresh rewrites only the record of both.
TEST_F(EquipExpLoaderTest, RefreshFindsTheRecordByMainTypeAndGrade) {
    ASSERT_TRUE(load(false, loader_test::rowJson(expColumns(1, 3, 90), {})));
    // The keys (1, 3) and (3, 1) are mirror images, so a search that mixed up the two parts would
    // hit the wrong record.
    ASSERT_TRUE(load(false, loader_test::rowJson(expColumns(3, 1, 10), {})));
    InfoEquipExp* first = tables.GetInfoEquipExp(1, 3);

    ASSERT_TRUE(load(true, loader_test::rowJson(expColumns(1, 3, 99), {})));
    // (1, 1) shares its type with one record and its grade with the other, yet it must become a
    // record of its own. For the same reason (3, 3) finds nothing below.
    ASSERT_TRUE(load(true, loader_test::rowJson(expColumns(1, 1, 5), {})));
    EXPECT_EQ(tables.GetInfoEquipExp(1, 3), first);
    EXPECT_EQ(first->getExp(), 99);
    EXPECT_EQ(tables.GetInfoEquipExp(3, 1)->getExp(), 10);
    EXPECT_EQ(tables.GetInfoEquipExp(1, 1)->getExp(), 5);
    EXPECT_EQ(tables.GetInfoEquipExp(3, 3), nullptr);
}

}  // namespace
