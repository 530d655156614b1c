/*
 * Drives whole loading passes of the game manager and checks the events, error texts, row counts
 * and records that each pass leaves behind. A test lays out packaged, stored or downloaded tables
 * and the server's version reply, then starts the pass and runs it until it ends. Those
 * preparations have to come before the start, because the pass reads them as it goes. Tests that
 * run several passes clear the recorded events in between, so that the last event belongs to the
 * pass being judged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/loading/table_registry.h"
#include "data/pipeline/pipeline_fixture.h"
#include "data/records/info_equip_grade.h"
#include "platform/android/java_bridge.h"

namespace {

using pipeline_test::noTablesReply;

// Fills every listed column with 1 and leaves only the grade to the caller. The extra text goes in
// just before the closing brace, so it has to bring its own leading comma, as in gradeRow(2, R"(,
// "table_version": "1.0.1")").
std::string gradeRow(int grade, const std::string& extra = {}) {
    return R"({"grade": )" + std::to_string(grade) + R"(, "r_order_count": 1, "r_gold": 1, "rare_scroll": 1,
        "rare_scroll2": 1, "option_scroll": 1, "price": 1, "d_core_item_count": 1, "d_sub_item_count1": 1,
        "d_sub_item_grade1": 1, "d_sub_item_count2": 1, "d_sub_item_grade2": 1,
        "d_equip_material_box_count": 1, "d_relic_material_box_count": 1, "d_equip_ticket": 1,
        "d_relic_ticket": 1)" +
           extra + "}";
}

class TableLoadingTest : public pipeline_test::PipelineTest {
protected:
    // The bridge is one object for the whole process, so a GetGameVersion defined by one test
    // would otherwise still answer in the next.
    void TearDown() override {
        platform::JavaBridge::getInstance().reset();
        PipelineTest::TearDown();
    }

    // A full pass over the packaged tables, with the server offering nothing newer.
    void fullPass() {
        // The packaged version and the version the server is asked about are both 9295 and the
        // reply lists no tables, which leaves the pass with nothing to download.
        packageVersion("9295");
        answerVersionQuery("9295", noTablesReply());
        start(true);
        runUntilEnded();
    }

    // Has to run before the pass starts. The signature describes a static Java method that takes
    // no arguments and returns a String.
    static void setApplicationVersion(const std::string& version) {
        platform::JavaBridge::getInstance().defineStaticMethod(platform::JavaBridge::kActivityClass,
                                                               "GetGameVersion", "()Ljava/lang/String;",
                                                               platform::JavaValue{version});
    }

    // Lists the grades in the order the table holds its records, so the comparisons check order as
    // well as content.
    std::vector<int> grades() const {
        std::vector<int> all;
        for (const InfoEquipGrade* record : manager.equipment().GetEquipGrade().records())
            all.push_back(record->getGrade());
        return all;
    }
};

TEST_F(TableLoadingTest, MissingPackagedTableEndsThePassThere) {
    packageAll("tutorial");
    fullPass();

    // The counter stops at 2 of 166 and the failure follows at once, so no table after the missing
    // one is reported as read.
    EXPECT_EQ(events, (std::vector<std::string>{"load 0/166", "load 1/166", "load 2/166", "load failed"}));
    EXPECT_EQ(manager.getLoadErrorTitle(), "[tutorial] Error");
    EXPECT_EQ(manager.getLoadErrorMessage(), "[tutorial] File Not Found");
    // A failed pass is neither complete nor still in progress; both flags have to be down.
    EXPECT_FALSE(manager.IsDataLoadingComplete());
    EXPECT_FALSE(manager.IsDataLoadingProgress());
}

TEST_F(TableLoadingTest, BrokenFilesFailAsParseErrors) {
    // In order: a trailing comma, two roots, a comment, an object as root, a string as root, an
    // empty text and an unclosed array. The object and the string are valid JSON and still fail,
    // because a table has to be an array.
    const char* const bodies[] = {
        "[1,]", "[] []", R"([{"idx": 1} // note
        ])", "{\"idx\": 1}", "\"rows\"", "", "[{\"idx\": 1}",
    };
    for (const char* body : bodies) {
        // Without this, back() could show the failure of the previous body even if the current
        // pass recorded nothing.
        events.clear();
        packageAll();
        package("item", body);
        fullPass();
        EXPECT_EQ(events.back(), "load failed") << body;
        EXPECT_EQ(manager.getLoadErrorTitle(), "[item] Data Error") << body;
        EXPECT_EQ(manager.getLoadErrorMessage(), "[item] is Parse Error") << body;
    }
}

TEST_F(TableLoadingTest, FileThatIsNoCipherTextFailsAsAParseError) {
    packageAll();
    // Read as plain JSON this text would be a valid empty table, so the parse error shows that
    // packaged files are deciphered before they are parsed.
    writeFile(resources.path() + "build_data/item.txt", "[]");
    fullPass();
    EXPECT_EQ(manager.getLoadErrorMessage(), "[item] is Parse Error");
}

TEST_F(TableLoadingTest, RejectedRowEndsThePassWithTheReadersMessage) {
    packageAll();
    package("equipment_grade", "[" + gradeRow(1) + "," + gradeRow(2) + R"(, {"grade": 3}])");
    fullPass();

    EXPECT_EQ(events.back(), "load failed");
    // The title names the table while the message names the column. The third row has only its
    // grade, so the reader stops at r_order_count, and a Not Found message carries no row number.
    EXPECT_EQ(manager.getLoadErrorTitle(), "[equipment_grade] Data Error");
    EXPECT_EQ(manager.getLoadErrorMessage(), "[r_order_count] is Not Found, version 9295");
    // The rows before the rejected one stay loaded.
    EXPECT_EQ(grades(), (std::vector<int>{1, 2}));
}

TEST_F(TableLoadingTest, StoredCopyComesBeforeTheOneUnderTheEncipheredNameAndThePackagedOne) {
    packageAll();
    setStoredVersion("9400");
    package("setting", R"([{"idx": "damage_limit", "value": 1}])");
    package("equipment_grade", "[" + gradeRow(1) + "]");
    // Here both the file name and the content are enciphered. The setting table exists in all
    // three places with the values 1, 2 and 3, while equipment_grade has no stored copy, so each
    // step of the search order decides one result.
    writeFile(writable.path() + "data/" + ZubAes256::Encrypt("equipment_grade") + ".txt",
              ZubAes256::Encrypt("[" + gradeRow(2) + "]"));
    storeDownloaded("setting", R"([{"idx": "damage_limit", "value": 3}])");
    writeFile(writable.path() + "data/" + ZubAes256::Encrypt("setting") + ".txt",
              ZubAes256::Encrypt(R"([{"idx": "damage_limit", "value": 2}])"));
    packageVersion("9295");
    // The stored version 9400 is higher than the packaged 9295, so the query is answered for 9400.
    answerVersionQuery("9400", noTablesReply());
    start(true);
    runUntilEnded();

    ASSERT_EQ(events.back(), "load ok");
    // The value 3 comes from the stored copy. Grade 2 comes from the file under the enciphered
    // name, which beats the packaged grade 1.
    EXPECT_EQ(GameManager::GetSettingValue(E_SETTING::DAMAGE_LIMIT), 3.0f);
    EXPECT_EQ(grades(), (std::vector<int>{2}));
}

TEST_F(TableLoadingTest, RowsForANewerApplicationAreSkipped) {
    // Against application 1.0.0 only the row for 1.0.1 is newer. "1.0" counts as no newer than
    // 1.0.0, and an empty version never holds a row back.
    setApplicationVersion("1.0.0");
    packageAll();
    package("equipment_grade", "[" + gradeRow(1, R"(, "table_version": "1.0")") + "," +
                                   gradeRow(2, R"(, "table_version": "1.0.1")") + "," +
                                   gradeRow(3, R"(, "table_version": "")") + "," +
                                   gradeRow(4, R"(, "table_version": "0.9.9")") + "," +
                                   gradeRow(5, R"(, "table_version": 7)") + "]");
    fullPass();

    ASSERT_EQ(events.back(), "load ok");
    EXPECT_EQ(grades(), (std::vector<int>{1, 3, 4, 5}));
    for (const GameManager::TableLoadCount& count : manager.GetLoadCounts()) {
        if (count.name == "equipment_grade") {
            // The file has five rows; the skipped one is left out of the count.
            EXPECT_EQ(count.rows, 4);
            EXPECT_TRUE(count.loaded);
        }
    }
    // The version is read as any text column: a number is no text, so its row is loaded and the
    // reader's message is left behind although the pass succeeded.
    EXPECT_EQ(manager.getLoadErrorMessage(), "[5][table_version] is Not String, version 9295");
}

// A row without a version leaves the text reader's Not Found message; a null reads as no version.
TEST_F(TableLoadingTest, RowsWithoutAVersionLeaveTheReadersMessage) {
    packageAll();
    package("equipment_grade", "[" + gradeRow(1) + "," + gradeRow(2, R"(, "table_version": null)") + "]");
    fullPass();
    ASSERT_EQ(events.back(), "load ok");
    EXPECT_EQ(grades(), (std::vector<int>{1, 2}));
    // The message comes from the first row, which lacks the column. The null in the second row is
    // read as an empty text without a message, so it does not replace the earlier one.
    EXPECT_EQ(manager.getLoadErrorMessage(), "[table_version] is Not Found, version 9295");
}

TEST_F(TableLoadingTest, TablesWithoutALoaderAreReadAndCounted) {
    // Two tables of the load list that no loader serves yet, whichever they are; the texts are
    // read by their own loader.
    std::vector<std::string> unserved;
    for (const std::string& name : fullTableList()) {
        if (name != "language" && manager.tableRegistry().find(name) == nullptr) unserved.push_back(name);
    }
    // The test needs two such tables and gives up, rather than failing, once loaders cover the
    // list.
    if (unserved.size() < 2) GTEST_SKIP() << "every listed table has a loader";
    unserved.resize(2);
    packageAll();
    package(unserved[0], R"([{"a": 1}, {"a": 2}])");
    package(unserved[1], R"([{"id": 1}, {"id": 2}, {"id": 3}])");
    fullPass();

    ASSERT_EQ(events.back(), "load ok");
    // Counts the entries that were found, since the loop would pass without checking anything if
    // neither table were listed.
    int checked = 0;
    for (const GameManager::TableLoadCount& count : manager.GetLoadCounts()) {
        if (count.name == unserved[0] || count.name == unserved[1]) {
            // The tables get two and three rows so that swapped counts would show. Rows are
            // counted even though loaded stays false.
            EXPECT_EQ(count.rows, count.name == unserved[1] ? 3 : 2) << count.name;
            EXPECT_FALSE(count.loaded) << count.name;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2);
}

TEST_F(TableLoadingTest, AdsDrawRewardFlagsAreClearedBeforeTheirTableIsRead) {
    UserInfo& user = UserInfo::getInstance();
    // Every slot is raised first, so a lowered flag afterwards can only be the work of the pass.
    for (std::size_t slot = 0; slot < UserInfo::kAdsDrawRewardSlots; ++slot)
        user.setAdsDrawRewardTaken(slot, true);
    packageAll();
    fullPass();

    ASSERT_EQ(events.back(), "load ok");
    for (std::size_t slot = 0; slot < UserInfo::kAdsDrawRewardSlots; ++slot) {
        EXPECT_FALSE(user.getAdsDrawRewardTaken(slot)) << slot;
    }
}

TEST_F(TableLoadingTest, FullPassEmptiesTheChangedTablesAndMarksNone) {
    // A mark set by hand stands in for one left by an earlier refresh. The setting table is read
    // by this full pass and still must not be marked.
    manager.SetChangeData("shop_package", true);
    packageAll();
    fullPass();

    ASSERT_EQ(events.back(), "load ok");
    EXPECT_FALSE(manager.GetChangeData("shop_package"));
    EXPECT_FALSE(manager.GetChangeData("setting"));
}

TEST_F(TableLoadingTest, ARefreshNoticesEveryTableItReadButTheStringCheckAndTheNextPassStartsClear) {
    packageAll();
    fullPass();
    ASSERT_EQ(events.back(), "load ok");
    EXPECT_FALSE(manager.hasLoadNotice());

    events.clear();
    // The refresh starts at 9400 and is offered two tables at 9401. Both are marked as changed,
    // but only equipment_grade enters the notice text.
    setStoredVersion("9400");
    answerVersionQuery("9400", pipeline_test::upperVersionReply({{9401, "check_string", fileUrl("check_string")},
                                                                 {9401, "equipment_grade", fileUrl("equipment_grade")}}));
    serveFile("check_string", pipeline_test::ok(R"([{"text": "admin"}])"));
    serveFile("equipment_grade", pipeline_test::ok("[" + gradeRow(1) + "]"));
    start(false);
    runUntilEnded();
    ASSERT_EQ(events.back(), "load ok");
    EXPECT_TRUE(manager.GetChangeData("check_string"));
    EXPECT_TRUE(manager.hasLoadNotice());
    EXPECT_EQ(manager.getLoadNoticeText(), "[equipment_grade]\n");

    events.clear();
    // The refresh brought version 9401, so the next query is answered for that version and offers
    // nothing.
    answerVersionQuery("9401", noTablesReply());
    start(true);
    runUntilEnded();
    ASSERT_EQ(events.back(), "load ok");
    EXPECT_FALSE(manager.hasLoadNotice());
    EXPECT_EQ(manager.getLoadNoticeText(), "");
}

TEST_F(TableLoadingTest, RefreshRewritesRecordsInPlace) {
    packageAll();
    package("equipment_grade", "[" + gradeRow(1) + "," + gradeRow(2) + "]");
    fullPass();
    ASSERT_EQ(events.back(), "load ok");
    // Keeps a plain pointer across the refresh, as code that borrowed a record would do.
    InfoEquipGrade* borrowed = manager.equipment().GetEquipGrade(2, false);
    ASSERT_NE(borrowed, nullptr);

    events.clear();
    setStoredVersion("9400");
    answerVersionQuery(
        "9400", pipeline_test::upperVersionReply({{9401, "equipment_grade", fileUrl("equipment_grade")}}));
    serveFile("equipment_grade",
              pipeline_test::ok("[" + gradeRow(2, R"(, "d_sub_item_count3": 9)") + "," + gradeRow(3) + "]"));
    start(false);
    runUntilEnded();

    ASSERT_EQ(events.back(), "load ok");
    // Grade 1 is missing from the downloaded table and stays, grade 2 is rewritten and grade 3 is
    // added: a refresh merges rows and does not empty the table first.
    EXPECT_EQ(grades(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(manager.equipment().GetEquipGrade(2, false), borrowed);
    // The 9 read through the old pointer proves that the same object received the new columns.
    EXPECT_EQ(borrowed->getDismantlePieceCount3(), 9);
}

}  // namespace
