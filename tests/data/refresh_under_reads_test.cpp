/*
 * Checks that a table refresh is ordered against reads of the same tables. The equipment and grade
 * tables are first loaded with generated rows, then a second load brings new values for both while
 * the main thread repeatedly looks records up, retains, reads and releases them. The row builders
 * change one value per table, so a record's value tells which table it was filled from. At the
 * end, pointers taken before the refresh must still be the ones the tables return, now carrying
 * the new values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/pipeline/pipeline_fixture.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "support/main_thread_pump.h"

namespace {

constexpr int kPieces = 300;
constexpr int kGrades = 12;

// Apart from the index, value is the one column that differs between two tables. std::to_string
// writes a float with six decimals, so 10.0f becomes 10.000000, a valid JSON number.
std::string equipRow(int index, float value) {
    return "{\"idx\": " + std::to_string(index) + R"(, "type_main": 1, "type_sub": 1, "resource_idx": 1,
        "name": "n", "grade": 5, "st_level": 1, "value": )" +
           std::to_string(value) + R"(, "sv1": 1, "sv2": 2, "sv3": 3, "sv4": 4, "pt1": 1, "pt2": 2,
        "pv1": 0.5, "pv2": 0.5, "pv1_7": 0, "pv1_8": 0, "pv1_9": 0, "pv1_10": 0, "pv2_7": 0, "pv2_8": 0,
        "pv2_9": 0, "pv2_10": 0, "material": 0})";
}

std::string gradeRow(int grade, int price) {
    return "{\"grade\": " + std::to_string(grade) + R"(, "r_order_count": 1, "r_gold": 1, "rare_scroll": 1,
        "rare_scroll2": 1, "option_scroll": 1, "price": )" +
           std::to_string(price) + R"(, "d_core_item_count": 1, "d_sub_item_count1": 1,
        "d_sub_item_grade1": 1, "d_sub_item_count2": 1, "d_sub_item_grade2": 1,
        "d_equip_material_box_count": 1, "d_relic_material_box_count": 1, "d_equip_ticket": 1,
        "d_relic_ticket": 1})";
}

std::string equipTable(float value) {
    std::string rows;
    // The comma goes before every row but the first, because rows is empty only then; JSON allows
    // no trailing comma.
    for (int index = 1; index <= kPieces; ++index) rows += (rows.empty() ? "" : ",") + equipRow(index, value);
    return "[" + rows + "]";
}

std::string gradeTable(int price) {
    std::string rows;
    for (int grade = 1; grade <= kGrades; ++grade) rows += (rows.empty() ? "" : ",") + gradeRow(grade, price);
    return "[" + rows + "]";
}

// A refresh during play: the loading thread reads the new tables while the main thread keeps
// looking records up, reading them and holding them for a while, as screens do. Built with
// ThreadSanitizer, this reports any access of the two threads to the same record or list that is
// not ordered.
class RefreshUnderReadsTest : public pipeline_test::PipelineTest {
protected:
    // One frame's worth of screen work over both tables.
    void readAndHold() {
        EquipmentTables& tables = manager.equipment();
        for (int index = 1; index <= kPieces; ++index) {
            InfoEquip* piece = tables.GetEquip(index);
            if (piece == nullptr) continue;
            // The retain and release must stay paired around the read: the record is held while it
            // is used, and repeated rounds leave its count unchanged.
            piece->retain();
            seenValue += piece->getMainValueBase();
            piece->release();
        }
        for (int grade = 1; grade <= kGrades; ++grade) {
            if (InfoEquipGrade* record = tables.GetEquipGrade(grade, true)) {
                record->retain();
                seenPrice += record->getPrice();
                record->release();
            }
        }
        // This walks the list itself instead of looking up by grade, so iteration overlaps the
        // refresh as well.
        for (const InfoEquipGrade* record : tables.GetEquipGrade().records()) seenPrice += record->getGrade();
    }

    // Running totals over all rounds. With the first tables a full round adds 300 * 10 = 3000
    // here, and 12 * 100 + 78 = 1278 to seenPrice, where 78 is the sum of grades 1 to 12.
    double seenValue = 0.0;
    long long seenPrice = 0;
};

TEST_F(RefreshUnderReadsTest, MainThreadReadsWhileTheLoadingThreadRefreshes) {
    packageAll();
    package("equipment", equipTable(10.0f));
    package("equipment_grade", gradeTable(100));
    packageVersion("9295");
    answerVersionQuery("9295", pipeline_test::noTablesReply());
    start(true);
    runUntilEnded();
    ASSERT_EQ(events.back(), "load ok");

    EquipmentTables& tables = manager.equipment();
    InfoEquip* piece = tables.GetEquip(kPieces);
    InfoEquipGrade* grade = tables.GetEquipGrade(kGrades, false);
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(grade, nullptr);
    // The test keeps its own reference on both records across the refresh, so the pointers can
    // still be compared and read afterwards.
    piece->retain();
    grade->retain();

    // Without this, the "load ok" of the first load could satisfy the check after the second.
    events.clear();
    setStoredVersion("9400");
    answerVersionQuery("9400", pipeline_test::upperVersionReply({
                                   {9401, "equipment", fileUrl("equipment")},
                                   {9401, "equipment_grade", fileUrl("equipment_grade")},
                               }));
    serveFile("equipment", pipeline_test::ok(equipTable(20.0f)));
    serveFile("equipment_grade", pipeline_test::ok(gradeTable(200)));
    start(false);
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] {
            // Reading comes before the end check, so even a load that has already ended on the
            // first call gets one round of reads.
            readAndHold();
            return ended();
        }))
        << describe();
    ASSERT_EQ(events.back(), "load ok") << describe();

    // The records borrowed before the refresh are the table's still, with the new values.
    EXPECT_EQ(tables.GetEquip(kPieces), piece);
    EXPECT_EQ(tables.GetEquipGrade(kGrades, false), grade);
    EXPECT_FLOAT_EQ(piece->getMainValueBase(), 20.0f);
    EXPECT_EQ(grade->getPrice(), 200);
    // The refresh must update rows in place of adding them; appended rows would make this 24.
    EXPECT_EQ(tables.GetEquipGrade().size(), static_cast<std::size_t>(kGrades));
    // Only a lower bound can be checked, since the number of rounds and the mix of old and new
    // values depend on thread timing.
    EXPECT_GT(seenValue, 0.0);
    EXPECT_GT(seenPrice, 0);
    piece->release();
    grade->release();
}

}  // namespace
