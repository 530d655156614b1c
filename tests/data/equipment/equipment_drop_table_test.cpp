/*
 * Checks the six grade chances of the equipment drop table, including null columns and the way the
 * lookup treats an index that has no record.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_drop.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;

Columns dropColumns(int index) {
    return {
        {"idx", std::to_string(index)}, {"eg_per1", "0.5"},  {"eg_per2", "0.25"}, {"eg_per3", "0.125"},
        {"eg_per4", "0.0625"},          {"eg_per5", "0.03"}, {"eg_per6", "0.01"},
    };
}

class EquipmentDropLoaderTest : public loader_kit::TableTest {
protected:
    EquipmentDropLoaderTest() : TableTest("equipment_drop") {}

    EquipmentTables& tables = manager.equipment();
};

TEST_F(EquipmentDropLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoEquipDrop>({
        "equipment_drop",
        dropColumns(2),
        [](GameManager& m) { return m.equipment().GetEquipDrop(2, false); },
        [](const InfoEquipDrop& record) {
            EXPECT_EQ(record.getIndex(), 2);
            EXPECT_FLOAT_EQ(record.getGradeChance(1), 0.5f);
            EXPECT_FLOAT_EQ(record.getGradeChance(6), 0.01f);
            // Chances exist for grades 1 to 6; a grade past the end reads 0 and does not run out
            // of the array.
            EXPECT_EQ(record.getGradeChance(7), 0.0f);
        },
        loader_kit::Rules().nullable("eg_per%d", 1, 6),
    });
}

TEST_F(EquipmentDropLoaderTest, NullChancesReadZeroAndTheLookupClampsTheIndex) {
    // A null is accepted for these columns and read as 0, so the row is still filed.
    ASSERT_TRUE(
        load(false, loader_test::rowJson(dropColumns(1), {{"eg_per3", "null"}, {"eg_per6", "null"}})));
    ASSERT_TRUE(load(false, loader_test::rowJson(dropColumns(4), {})));
    const InfoEquipDrop* first = tables.GetEquipDrop(1, false);
    EXPECT_EQ(first->getGradeChance(3), 0.0f);
    EXPECT_EQ(first->getGradeChance(6), 0.0f);
    // Indices below 1 are raised to 1, so -2 finds the first record even without fallback. Index 3
    // lies between 1 and 4 and has no row: fallback gives the last record, 4, and no fallback
    // gives null.
    EXPECT_EQ(tables.GetEquipDrop(-2, false), first);
    EXPECT_EQ(tables.GetEquipDrop(3, true)->getIndex(), 4);
    EXPECT_EQ(tables.GetEquipDrop(3, false), nullptr);
}

}  // namespace
