/*
 * Tests the loader of the equipment table: how columns become a record, which rows are turned away
 * and what a refresh may change. Rows come from one complete column set with single changes and go
 * through load, whose flag tells a full load from a refresh. A refresh writes into the existing
 * record, so pointers handed out earlier see the new values, and also into the owned pieces
 * reported by a callback set on the tables. The grade is left as it was in both.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/records/info_equip.h"

namespace {

using loader_test::Columns;

// A row with every column of "equipment", distinct values, and `changes` applied: a change
// replaces the column's value, or adds the column.
Columns equipColumns(int index) {
    // Several values exercise a conversion: 4.9 and 11.7 lose their fraction, and the per-grade
    // option columns mix positive values with 0, -1 and null.
    return {
        {"idx", std::to_string(index)},
        {"type_main", "2"},
        {"type_sub", "7"},
        {"resource_idx", "31"},
        {"name", "\"equip_name_1\""},
        {"grade", "6"},
        {"st_level", "4.9"},
        {"value", "120.5"},
        {"sv1", "1.5"},
        {"sv2", "2.5"},
        {"sv3", "3"},
        {"sv4", "4"},
        {"pt1", "11.7"},
        {"pt2", "12"},
        {"pv1", "0.25"},
        {"pv2", "0.5"},
        {"pv1_7", "0.3"},
        {"pv1_8", "0"},
        {"pv1_9", "-1"},
        {"pv1_10", "0.6"},
        {"pv2_7", "null"},
        {"pv2_8", "0.8"},
        {"pv2_9", "0.9"},
        {"pv2_10", "1.0"},
        {"material", "1"},
    };
}

std::string equipRow(int key, const Columns& changes = {}) {
    return loader_test::rowJson(equipColumns(key), changes);
}

class EquipmentLoaderTest : public loader_kit::TableTest {
protected:
    EquipmentLoaderTest() : TableTest("equipment") {}

    EquipmentTables& tables = manager.equipment();
};

TEST_F(EquipmentLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoEquip>({
        "equipment",
        equipColumns(1001),
        [](GameManager& m) { return m.equipment().GetEquip(1001); },
        [](const InfoEquip& record) {
            EXPECT_EQ(record.getIndex(), 1001);
            EXPECT_EQ(record.getMainType(), 2);
            EXPECT_EQ(record.getSubType(), 7);
            EXPECT_EQ(record.getResourceIndex(), 31);
            EXPECT_EQ(record.getNameKey(), "equip_name_1");
            EXPECT_EQ(record.getGrade(), 6);
            // The fraction is cut, not rounded: 4.9 gives 4.
            EXPECT_EQ(record.getStatStartGrade(), 4);
            EXPECT_FLOAT_EQ(record.getMainValueBase(), 120.5f);
            EXPECT_FLOAT_EQ(record.getPureStatData(1), 1.5f);
            EXPECT_FLOAT_EQ(record.getPureStatData(4), 4.0f);
            // Stats are numbered from 1 and option slots from 0. One past the end, stat 5 and slot
            // 2, reads 0.
            EXPECT_EQ(record.getPureStatData(5), 0.0f);
            EXPECT_EQ(record.getOptionKind(0), 11);
            EXPECT_EQ(record.getOptionKind(1), 12);
            EXPECT_EQ(record.getOptionKind(2), 0);
            EXPECT_FLOAT_EQ(record.getOptionSlotValue(0), 0.25f);
            EXPECT_FLOAT_EQ(record.getOptionSlotValue(1), 0.5f);
            // Per-grade values of 0 or below, or null, are the slot's own value.
            EXPECT_EQ(record.getOptionGradeValues(0), (InfoEquip::GradeValues{0.3f, 0.25f, 0.25f, 0.6f}));
            // The four entries stand for grades 7 to 10. Slot 0 takes its own 0.25 where the row
            // has 0 and -1; slot 1 takes its own 0.5 for the null at grade 7.
            EXPECT_EQ(record.getOptionGradeValues(1), (InfoEquip::GradeValues{0.5f, 0.8f, 0.9f, 1.0f}));
            EXPECT_TRUE(record.getCanTransMaterial());
        },
        loader_kit::Rules()
            .nullable({"pt1", "pt2", "pv1", "pv2"})
            .nullable("pv1_%d", 7, 10)
            .nullable("pv2_%d", 7, 10),
    });
}

TEST_F(EquipmentLoaderTest, StatStartGradeZeroMeansNeverAndMaterialOtherThanOneIsNoTransfer) {
    // An st_level of 0 is stored as 1000, far above a grade such as this row's 6. Material 2 shows
    // that the transfer flag is not simply true for nonzero values.
    ASSERT_TRUE(load(false, equipRow(1, {{"st_level", "0"}, {"material", "2"}})));
    EXPECT_EQ(tables.GetEquip(1)->getStatStartGrade(), 1000);
    EXPECT_FALSE(tables.GetEquip(1)->getCanTransMaterial());
}

TEST_F(EquipmentLoaderTest, RejectedRowFilesNothing) {
    // A missing column is named alone, while a bad value has a number in brackets before the
    // column. The grade refuses the fraction in 6.5, although st_level accepts 4.9.
    expectRejected({
        {R"({"idx": 1, "type_main": 1})", "[type_sub] is Not Found, version 9300"},
        {equipRow(1, {{"name", "null"}}), "[1][name] is Null, version 9300"},
        {equipRow(1, {{"grade", "6.5"}}), "[1][grade] is Not Int, version 9300"},
        {equipRow(1, {{"material", "null"}}), "[1][material] is Null, version 9300"},
    });
    // All four rows carry index 1 or were meant for it, so one lookup shows that none left a
    // record behind.
    EXPECT_EQ(tables.GetEquip(1), nullptr);
}

TEST_F(EquipmentLoaderTest, RefreshRewritesTheRecordInPlaceButKeepsItsGrade) {
    ASSERT_TRUE(load(false, equipRow(1)));
    ASSERT_TRUE(load(false, equipRow(2)));
    // Held across the refresh to show that the record is rewritten and not replaced, which would
    // leave such pointers behind.
    const InfoEquip* borrowed = tables.GetEquip(2);

    // Both columns differ from the loaded row, but only the value may come through: 120.5 becomes
    // 7 while the grade stays 6.
    ASSERT_TRUE(load(true, equipRow(2, {{"value", "7"}, {"grade", "9"}})));
    EXPECT_EQ(tables.GetEquip(2), borrowed);
    EXPECT_FLOAT_EQ(borrowed->getMainValueBase(), 7.0f);
    EXPECT_EQ(borrowed->getGrade(), 6);

    // A refresh for an index that is not loaded yet adds a record.
    ASSERT_TRUE(load(true, equipRow(3)));
    EXPECT_NE(tables.GetEquip(3), nullptr);
}

TEST_F(EquipmentLoaderTest, RefreshWritesTheOwnedPiecesOfTheIndexButKeepsTheirGrade) {
    ASSERT_TRUE(load(false, equipRow(1)));
    ASSERT_TRUE(load(false, equipRow(2)));
    // This piece is in no table. Its grade 9 differs from the 6 of the loaded row and the 1 of the
    // refreshed row, so copying either would show.
    InfoEquip owned;
    owned.setTableGrade(9);
    // Answers only for index 2 and returns an empty list otherwise, so rows of other indexes have
    // no owned piece to write to.
    tables.SetOwnedPieces([&owned](int index) {
        return index == 2 ? std::vector<InfoEquip*>{&owned} : std::vector<InfoEquip*>{};
    });

    // A full load leaves the owned pieces alone.
    ASSERT_TRUE(load(false, equipRow(2, {{"value", "5"}})));
    EXPECT_EQ(owned.getMainValueBase(), 0.0f);

    ASSERT_TRUE(load(true, equipRow(2, {{"value", "7"}, {"pv1", "0.75"}, {"grade", "1"}})));
    // The callback refers to the local piece, so it is cleared before that piece goes out of
    // scope.
    tables.SetOwnedPieces({});
    EXPECT_FLOAT_EQ(owned.getMainValueBase(), 7.0f);
    EXPECT_FLOAT_EQ(owned.getOptionSlotValue(0), 0.75f);
    // Entry 1 is grade 8, whose column is 0, so the fallback must be worked out from the refreshed
    // 0.75 and not from the earlier 0.25.
    EXPECT_EQ(owned.getOptionGradeValues(0)[1], 0.75f);
    EXPECT_EQ(owned.getGrade(), 9);
    // The test never sets this index, so it too was written by the refresh.
    EXPECT_EQ(owned.getIndex(), 2);
}

}  // namespace
