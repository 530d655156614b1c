/*
 * Tests the loading of reinforcement rows and the two lookups built on them, the record for a
 * level and the highest level. Rows start from one complete column set, in which a test replaces
 * or drops single columns to provoke a rejection. The maximum also depends on a limit kept in the
 * settings, which the test that changes it sets back to 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_reinforce.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;

Columns reinforceColumns(int level) {
    Columns row = {
        {"r_level", std::to_string(level)},
        {"r_item", "301"},
        {"r_per", "0.75"},
        {"p_per", "0.5"},
    };
    // Each cost is ten times its grade, so a cost filed under a neighbouring grade shows: grade 12
    // must read 120.
    for (int grade = 6; grade <= 15; ++grade)
        row.emplace_back("grade" + std::to_string(grade) + "_r_cost", std::to_string(grade * 10));
    return row;
}

std::string reinforceRow(int level, const Columns& changes = {}) {
    return loader_test::rowJson(reinforceColumns(level), changes);
}

class EquipmentReinforceLoaderTest : public loader_kit::TableTest {
protected:
    EquipmentReinforceLoaderTest() : TableTest("equipment_reinforce") {}

    EquipmentTables& tables = manager.equipment();
};

TEST_F(EquipmentReinforceLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoEquipReinforce>({
        "equipment_reinforce",
        reinforceColumns(3),
        [](GameManager& m) { return m.equipment().GetEquipReinforce(3, false); },
        [](const InfoEquipReinforce& record) {
            EXPECT_EQ(record.getReinforceLevel(), 3);
            EXPECT_EQ(record.getUseItem(), 301);
            EXPECT_FLOAT_EQ(record.getSuccessRate(), 0.75f);
            EXPECT_FLOAT_EQ(record.getPriceFactor(), 0.5f);
            for (int grade = 6; grade <= 15; ++grade) EXPECT_EQ(record.getGradeCost(grade), grade * 10);
            // Grades just outside 6 to 15 read 0, not the nearest cost.
            EXPECT_EQ(record.getGradeCost(5), 0);
            EXPECT_EQ(record.getGradeCost(16), 0);
        },
    });
}

// A row that fails at one of its costs files no record with only part of them.
TEST_F(EquipmentReinforceLoaderTest, RowWithoutOneGradeCostFilesNothing) {
    expectRejected({
        {loader_kit::without(reinforceColumns(1), "grade12_r_cost"),
         "[grade12_r_cost] is Not Found, version 9300"},
    });
    EXPECT_EQ(tables.GetEquipReinforce().size(), 0u);

    ASSERT_TRUE(load(false, reinforceRow(1)));
    InfoEquipReinforce* record = tables.GetEquipReinforce(1, false);
    // The row holds a valid new cost for grade 6 beside the null for grade 12. A refresh that
    // wrote each cost as it read it could leave 1 in the record, which has to keep its 60.
    EXPECT_FALSE(load(true, reinforceRow(1, {{"grade12_r_cost", "null"}, {"grade6_r_cost", "1"}})));
    EXPECT_EQ(record->getGradeCost(6), 60);
    EXPECT_EQ(tables.GetEquipReinforce().size(), 1u);
}

TEST_F(EquipmentReinforceLoaderTest, LookupClampsTheLevelAndFallsBackToTheLastRecord) {
    // With no record loaded there is nothing to fall back to, so even the fallback flag gives
    // null.
    EXPECT_EQ(tables.GetEquipReinforce(0, true), nullptr);
    for (int level : {0, 1, 2}) ASSERT_TRUE(load(false, reinforceRow(level)));
    // A negative level is raised to 0 without needing the flag. Level 9 lies past the last record,
    // 2, and there the flag decides between that record and null.
    EXPECT_EQ(tables.GetEquipReinforce(-3, false)->getReinforceLevel(), 0);
    EXPECT_EQ(tables.GetEquipReinforce(9, true)->getReinforceLevel(), 2);
    EXPECT_EQ(tables.GetEquipReinforce(9, false), nullptr);
}

TEST_F(EquipmentReinforceLoaderTest, ReinforceMaxIsTheSmallerOfRowsAndLimit) {
    // Levels 0 to 11 make twelve rows, and it is this count of 12, not the highest level 11, that
    // is weighed against the limit.
    for (int level = 0; level < 12; ++level) ASSERT_TRUE(load(false, reinforceRow(level)));
    struct Case {
        float limit;
        int max;
    };
    for (const Case& c : {Case{10.0f, 10}, Case{30.0f, 12}, Case{12.0f, 12}, Case{0.0f, 0}, Case{-4.0f, 0}}) {
        SCOPED_TRACE(c.limit);
        GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, c.limit);
        EXPECT_EQ(tables.GetEquipReinforceMax(), c.max);
    }
    // The cases use EXPECT, which lets the test go on, so the limit is put back even when one of
    // them fails.
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 0.0f);
}

}  // namespace
