/*
 * Checks the equipment grade table: number conversion, required and optional columns, rejected
 * rows, lookups and refresh. Tests start from one complete row and change single columns, so a
 * failure points at the column that was changed. For load(), false is a full load, which appends,
 * and true is a refresh, which rewrites the record of the same grade. Several tests hold a record
 * pointer across the refresh to show that it is rewritten in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/records/info_equip_grade.h"

namespace {

using loader_test::Columns;

// A row with every required column of "equipment_grade", distinct values, and `changes` applied:
// a change replaces the column's value, or adds the column.
Columns equipmentGradeColumns(int grade) {
    // The fractions in 3.9, 2.5 and 5.99 are there to show truncation. The two columns of the
    // third piece are left out, since a row is complete without them.
    return {
        {"grade", std::to_string(grade)},
        {"r_order_count", "3.9"},
        {"r_gold", "1500"},
        {"rare_scroll", "2.5"},
        {"rare_scroll2", "4"},
        {"option_scroll", "5.99"},
        {"price", "700"},
        {"d_core_item_count", "8"},
        {"d_sub_item_count1", "9"},
        {"d_sub_item_grade1", "10"},
        {"d_sub_item_count2", "11"},
        {"d_sub_item_grade2", "12"},
        {"d_equip_material_box_count", "13"},
        {"d_relic_material_box_count", "14"},
        {"d_equip_ticket", "15"},
        {"d_relic_ticket", "16"},
    };
}

std::string equipmentGradeRow(int key, const Columns& changes = {}) {
    return loader_test::rowJson(equipmentGradeColumns(key), changes);
}

// Every field, the third piece's after the second's.
std::vector<int> gradeFields(const InfoEquipGrade& record) {
    // Gives the whole record as one list, so that a single comparison covers each field and two
    // swapped columns cannot go unnoticed.
    return {
        record.getGrade(),
        record.getReinforceItemCount(),
        record.getReinforceGold(),
        record.getRareScrollCount(),
        record.getRareScroll2Count(),
        record.getOptionScrollCount(),
        record.getPrice(),
        record.getDismantleCoreItemCount(),
        record.getDismantlePieceCount1(),
        record.getDismantlePieceGrade1(),
        record.getDismantlePieceCount2(),
        record.getDismantlePieceGrade2(),
        record.getDismantlePieceCount3(),
        record.getDismantlePieceGrade3(),
        record.getEquipMaterialBoxCount(),
        record.getRelicMaterialBoxCount(),
        record.getEquipTicketCount(),
        record.getRelicTicketCount(),
    };
}

class EquipmentGradeLoaderTest : public loader_kit::TableTest {
protected:
    EquipmentGradeLoaderTest() : TableTest("equipment_grade") {}

    // Lists grades in table order with duplicates kept, which shows whether a load appended a
    // record or rewrote one.
    std::vector<int> grades() const {
        std::vector<int> all;
        for (const InfoEquipGrade* record : tables.GetEquipGrade().records())
            all.push_back(record->getGrade());
        return all;
    }

    EquipmentTables& tables = manager.equipment();
};

TEST_F(EquipmentGradeLoaderTest, LoaderKitWithFloatCountsTruncated) {
    Columns row = equipmentGradeColumns(2);
    // The optional pair is added here so that the kit has these columns to work on, and the rules
    // below tell it that they may be absent.
    row.emplace_back("d_sub_item_count3", "17");
    row.emplace_back("d_sub_item_grade3", "18");
    loader_kit::checkTable<InfoEquipGrade>({
        "equipment_grade",
        row,
        [](GameManager& m) { return m.equipment().GetEquipGrade(2, false); },
        [](const InfoEquipGrade& record) {
            // 3.9, 2.5 and 5.99 become 3, 2 and 5: the fraction is cut off, not rounded. 17 and 18
            // stand right after 12 because of the order in gradeFields().
            EXPECT_EQ(gradeFields(record),
                      (std::vector<int>{2, 3, 1500, 2, 4, 5, 700, 8, 9, 10, 11, 12, 17, 18, 13, 14, 15, 16}));
        },
        loader_kit::Rules().optional({"d_sub_item_count3", "d_sub_item_grade3"}),
    });
}

TEST_F(EquipmentGradeLoaderTest, ThirdPieceColumnsAreOptional) {
    // This row must fail so that an error message is on record. If the good rows below reported
    // anything, the message would change, and the comparison after them would show it.
    ASSERT_FALSE(load(false, R"({"grade": 1})"));
    const std::string message = manager.getLoadErrorMessage();

    ASSERT_TRUE(load(false, equipmentGradeRow(1)));
    // The third grade is the string "5", not a number. An optional column of the wrong type does
    // not fail the row; it reads as 0, while the count beside it is still taken.
    ASSERT_TRUE(load(false, equipmentGradeRow(2, {{"d_sub_item_count3", "6"}, {"d_sub_item_grade3", "\"5\""}})));
    EXPECT_EQ(manager.getLoadErrorMessage(), message);

    EXPECT_EQ(tables.GetEquipGrade(1, false)->getDismantlePieceCount3(), 0);
    EXPECT_EQ(tables.GetEquipGrade(2, false)->getDismantlePieceCount3(), 6);
    EXPECT_EQ(tables.GetEquipGrade(2, false)->getDismantlePieceGrade3(), 0);
}

TEST_F(EquipmentGradeLoaderTest, RejectedRowFilesNothing) {
    // One row for each way to fail: a missing column, a null, a fraction where an integer is
    // required, and a number too large for a float, whose limit is about 3.4e38. A missing column
    // is reported without the row number that the other messages begin with.
    expectRejected({
        {R"({"grade": 1, "r_order_count": 1})", "[r_gold] is Not Found, version 9300"},
        {equipmentGradeRow(1, {{"price", "null"}}), "[1][price] is Null, version 9300"},
        {equipmentGradeRow(1, {{"rare_scroll2", "4.5"}}), "[1][rare_scroll2] is Not Int, version 9300"},
        {equipmentGradeRow(1, {{"r_gold", "1e39"}}), "[1][r_gold] is Not Float, version 9300"},
    });
    // None of the four rows left a record, so the highest grade is 0.
    EXPECT_EQ(tables.GetEquipGradeMax(), 0);
}

// Counts a table writes beyond the int range must not convert out of range.
TEST_F(EquipmentGradeLoaderTest, HugeFloatCountsClampToTheIntRange) {
    // 3e38 still fits in a float, so the row is accepted, but it is far beyond the int range.
    // Converting it directly would be undefined behaviour in C++, hence the clamp to the nearest
    // limit.
    ASSERT_TRUE(load(false, equipmentGradeRow(1, {{"price", "3e38"}, {"r_gold", "-3e38"}})));
    EXPECT_EQ(tables.GetEquipGrade(1, false)->getPrice(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value
    // cannot be written as one int literal.
    EXPECT_EQ(tables.GetEquipGrade(1, false)->getReinforceGold(), -2147483647 - 1);
}

TEST_F(EquipmentGradeLoaderTest, LookupClampsTheGradeAndFallsBackToTheLastRecord) {
    // Fallback needs a last record, so on an empty table even a lookup with fallback gives null.
    EXPECT_EQ(tables.GetEquipGrade(1, true), nullptr);

    for (int grade : {1, 2, 3}) ASSERT_TRUE(load(false, equipmentGradeRow(grade)));
    // Grades below 1 are raised to 1 whatever the flag says. A grade above the last, such as 99,
    // is not lowered: it finds nothing, and the flag decides between the last record and null.
    EXPECT_EQ(tables.GetEquipGrade(0, true)->getGrade(), 1);
    EXPECT_EQ(tables.GetEquipGrade(-5, false)->getGrade(), 1);
    EXPECT_EQ(tables.GetEquipGrade(99, true)->getGrade(), 3);
    EXPECT_EQ(tables.GetEquipGrade(99, false), nullptr);
    EXPECT_EQ(tables.GetEquipGradeMax(), 3);
}

TEST_F(EquipmentGradeLoaderTest, RefreshRewritesTheGradeRecord) {
    ASSERT_TRUE(load(false, equipmentGradeRow(1)));
    ASSERT_TRUE(load(false, equipmentGradeRow(2)));
    const InfoEquipGrade* borrowed = tables.GetEquipGrade(2, false);

    ASSERT_TRUE(load(true, equipmentGradeRow(2, {{"price", "900"}})));
    // The pointer taken before the refresh shows the new price, and the table still holds one
    // record for each grade.
    EXPECT_EQ(borrowed->getPrice(), 900);
    EXPECT_EQ(grades(), (std::vector<int>{1, 2}));

    // A full load keeps both rows of a grade; the lookup answers the first.
    ASSERT_TRUE(load(false, equipmentGradeRow(2, {{"price", "100"}})));
    EXPECT_EQ(grades(), (std::vector<int>{1, 2, 2}));
    // The later row with price 100 is in the list, but the search stops at the first record of
    // grade 2, which has 900.
    EXPECT_EQ(tables.GetEquipGrade(2, false)->getPrice(), 900);
}

// The third piece is the row's: a refreshed row without it has none.
TEST_F(EquipmentGradeLoaderTest, ARefreshedRowWithoutTheThirdPieceHasNone) {
    ASSERT_TRUE(load(false, equipmentGradeRow(3, {{"d_sub_item_count3", "6"}, {"d_sub_item_grade3", "2"}})));
    const InfoEquipGrade* borrowed = tables.GetEquipGrade(3, false);
    // Makes sure the third piece was there to begin with; without this, the zeros checked at the
    // end would prove nothing.
    ASSERT_EQ(borrowed->getDismantlePieceCount3(), 6);

    ASSERT_TRUE(load(true, equipmentGradeRow(3)));
    // The record is reused, so the old 6 and 2 would survive if the refresh wrote just the columns
    // present in the row. Absent optional columns must therefore be set back to 0.
    EXPECT_EQ(tables.GetEquipGrade(3, false), borrowed);
    EXPECT_EQ(borrowed->getDismantlePieceCount3(), 0);
    EXPECT_EQ(borrowed->getDismantlePieceGrade3(), 0);
}

}  // namespace
