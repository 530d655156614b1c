/*
 * Checks a table pass from the outside: which version is asked for, which files are fetched and
 * stored, which tables are loaded and what the callbacks hear. A test first puts packaged files,
 * downloads and a stored version in place and scripts the server's answers, because the pass works
 * from them once started. It then starts the pass, pumps until it has ended, and compares the
 * recorded events with the files on disk, the stored version and the requests the server saw.
 * Events pile up in one list, so tests with several passes clear it in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/pipeline/pipeline_fixture.h"

namespace {

using pipeline_test::noTablesReply;
using pipeline_test::ok;
using pipeline_test::status;
using pipeline_test::upperVersionReply;

// A full load gives 168 events: progress runs from 0/166 to 166/166 inclusive, which is 167 lines,
// and "load ok" comes last. No "down" line appears, because nothing is fetched when the server
// lists no tables.
std::vector<std::string> fullLoadEvents() {
    std::vector<std::string> events;
    for (int done = 0; done <= 166; ++done) events.push_back("load " + std::to_string(done) + "/166");
    events.push_back("load ok");
    return events;
}

class TableDownloadTest : public pipeline_test::PipelineTest {};

TEST_F(TableDownloadTest, FirstStartLoadsEveryPackagedTable) {
    packageAll();
    packageVersion("9295");
    // No version is stored beside this download, so it can't count as newer than the package and
    // the pass has to drop it.
    storeDownloaded("item", "[]");
    answerVersionQuery("9295", noTablesReply());

    start(true);
    EXPECT_TRUE(manager.IsDataLoadingProgress());
    runUntilEnded();

    EXPECT_EQ(events, fullLoadEvents());
    EXPECT_EQ(storedVersion(), "9295");
    EXPECT_TRUE(manager.IsDataLoadingComplete());
    EXPECT_FALSE(manager.IsDataLoadingProgress());
    // The packaged copies won the tie, so the earlier downloads are gone.
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "data"));
    // Fatal on a mismatch, because the next line indexes the list and would read past its end if
    // no query had been sent.
    ASSERT_EQ(requestsTo(kVersionPath).size(), 1u);
    EXPECT_NE(requestsTo(kVersionPath)[0].query.find("table_version=9295"), std::string::npos);

    const std::vector<GameManager::TableLoadCount> counts = manager.GetLoadCounts();
    ASSERT_EQ(counts.size(), 166u);
    EXPECT_EQ(counts.front().name, "language");
    EXPECT_EQ(counts.back().name, "equip_change_essence");
}

TEST_F(TableDownloadTest, NewerTablesAreFetchedStoredCutAndLoadedAsARefresh) {
    packageVersion("9295");
    setStoredVersion("9400");
    storeDownloaded("tutorial", "[]");
    // The versions are unsorted: 9500 sits in the middle and 9300 lies below the stored 9400.
    // Ending at 9500 shows that the highest number is kept, not the first or the last, and the
    // entry for 9300 is fetched all the same.
    answerVersionQuery("9400", upperVersionReply({{9300, "setting", fileUrl("setting")},
                                                  {9500, "equipment_grade", fileUrl("equipment_grade")},
                                                  {9410, "item", fileUrl("item")}}));
    // Each of the three bodies has text around its array, and only the part from the opening to
    // the closing bracket is stored. Here the tags go, the next file loses its newline, and the
    // item rows lose the x and the y.
    serveFile("setting", ok(R"(<pre>[{"idx": "damage_limit", "value": 5}]</pre>)"));
    serveFile("equipment_grade", ok("[]\n"));
    // A whole row, as the item table's loader takes it.
    const std::string itemRows =
        R"([{"idx": 1, "type": 1, "inventype": 1, "name": "n", "desc": "d", "value": 0, "price": 0, )"
        R"("continuity_type": 0, "gain_item_type": 0, "gain_item_idx": 0, "is_piece": 0, "use_condition_lv": 0, )"
        R"("is_sell": 0, "is_find": 0}])";
    serveFile("item", ok("x" + itemRows + "y"));

    start(false);
    runUntilEnded();

    // Loading begins after the last file is in and counts the three listed tables, not the 166 of
    // a full load. That is why this test can do without packaged tables.
    EXPECT_EQ(events, (std::vector<std::string>{"down 0/3", "down 1/3", "down 2/3", "down 3/3", "down ok",
                                                "load 0/3", "load 1/3", "load 2/3", "load 3/3", "load ok"}));
    EXPECT_EQ(storedVersion(), "9500");
    EXPECT_EQ(requestsTo("/files/").size(), 3u);
    EXPECT_EQ(requestsTo("/files/")[0].query, "");
    EXPECT_EQ(downloaded("setting"), R"([{"idx": "damage_limit", "value": 5}])");
    EXPECT_EQ(downloaded("equipment_grade"), "[]");
    EXPECT_EQ(downloaded("item"), itemRows);
    // The stored 9400 beats the packaged 9295, so earlier downloads stay valid and the refresh
    // leaves an unlisted one alone.
    EXPECT_EQ(downloaded("tutorial"), "[]");
    EXPECT_EQ(GameManager::GetSettingValue(E_SETTING::DAMAGE_LIMIT), 5.0f);
    // The change mark belongs to tables this pass fetched. The tutorial table has a file on disk
    // but was not listed, so it stays unmarked.
    for (const char* name : {"setting", "equipment_grade", "item"})
        EXPECT_TRUE(manager.GetChangeData(name)) << name;
    EXPECT_FALSE(manager.GetChangeData("tutorial"));

    // Requests made after the pass must carry the new version, 9500, and not the 9400 it began
    // with.
    fence();
    EXPECT_NE(requestsTo("/fence").back().query.find("table_version=9500"), std::string::npos);
}

TEST_F(TableDownloadTest, FailedFileEndsThePassButTheOthersAreStillStored) {
    packageVersion("9295");
    setStoredVersion("9400");
    answerVersionQuery("9400", upperVersionReply({{9401, "setting", fileUrl("setting")},
                                                  {9402, "item", fileUrl("item")},
                                                  {9403, "equipment_grade", fileUrl("equipment_grade")}}));
    serveFile("setting", ok("[]"));
    serveFile("item", status(404));
    serveFile("equipment_grade", ok("[]"));

    start(false);
    runUntilEnded();
    // Waiting stops at "down failed", while the third file can still be on its way. Without this
    // extra request the last progress event and the equipment_grade file could be missing when
    // they are checked.
    fence();

    // The count rises with each stored file, not with each finished request: setting makes 1/3,
    // the 404 adds nothing, and equipment_grade makes 2/3. No "load" event follows, so an
    // incomplete set is not loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"down 0/3", "down 1/3", "down failed", "down 2/3"}));
    // Two of three files written, the last of them after the failure: the version stays.
    EXPECT_EQ(manager.getLoadErrorTitle(), "[item] Error");
    EXPECT_EQ(manager.getLoadErrorMessage(), "[item] File Download Failed");
    EXPECT_FALSE(manager.IsDataLoadingProgress());
    EXPECT_FALSE(manager.IsDataLoadingComplete());
    // The next pass asks from the stored version. Raised to 9403 here, it would make item, listed
    // under 9402, look as if it had already been fetched.
    EXPECT_EQ(storedVersion(), "9400");
    EXPECT_EQ(downloaded("setting"), "[]");
    EXPECT_EQ(downloaded("equipment_grade"), "[]");
}

TEST_F(TableDownloadTest, UnusableAnswersFailWithAMessage) {
    // The zero byte case passes its length of 3 explicitly. A plain literal would end at the zero
    // and turn into the empty body that the case before it already covers.
    const struct {
        const char* what;
        support::ScriptedReply reply;
        const char* message;
    } cases[] = {
        {"not found", status(404), "[item] File Download Failed"},
        {"server error", status(500), "[item] File Download Failed"},
        {"empty body", ok(""), "[item] File Download Failed"},
        {"only a zero byte", ok(std::string("\0[]", 3)), "[item] File Download Failed"},
        {"connection dropped",
         [] {
             // The text itself would be acceptable, so this case fails because of the dropped
             // connection alone.
             support::ScriptedReply reply = ok("[]");
             reply.dropConnection = true;
             return reply;
         }(),
         "[item] File Download Failed"},
    };
    packageVersion("9295");
    setStoredVersion("9400");
    // One answer serves every round, since a failed pass leaves the stored version at 9400 and the
    // next start asks the same question.
    answerVersionQuery("9400", upperVersionReply({{9401, "item", fileUrl("item")}}));
    for (const auto& c : cases) {
        events.clear();
        serveFile("item", c.reply);
        // The same manager starts again after each failure. If a failed pass did not free it, the
        // second round would be ignored and record no events.
        start(false);
        runUntilEnded();
        EXPECT_EQ(events, (std::vector<std::string>{"down 0/1", "down failed"})) << c.what;
        EXPECT_EQ(manager.getLoadErrorTitle(), "[item] Error") << c.what;
        EXPECT_EQ(manager.getLoadErrorMessage(), c.message) << c.what;
        EXPECT_EQ(downloaded("item"), "<missing>") << c.what;
    }
}

TEST_F(TableDownloadTest, WriteFailureKeepsTheEarlierCopy) {
    packageVersion("9295");
    setStoredVersion("9400");
    storeDownloaded("item", R"([{"idx": 1}])");
    // A folder where the side file would go makes the write fail.
    std::filesystem::create_directories(writable.path() + "data/item.txt.part");
    answerVersionQuery("9400", upperVersionReply({{9401, "item", fileUrl("item")}}));
    serveFile("item", ok(R"([{"idx": 2}])"));

    start(false);
    runUntilEnded();

    EXPECT_EQ(events, (std::vector<std::string>{"down 0/1", "down failed"}));
    EXPECT_EQ(manager.getLoadErrorTitle(), "[item] Error");
    // This message differs from the one for a failed fetch: the reply was good and only storing it
    // went wrong.
    EXPECT_EQ(manager.getLoadErrorMessage(), "[item] File Writing Failed");
    // New text goes to the side file first, so item.txt still holds idx 1 and matches the version,
    // which stays at 9400.
    EXPECT_EQ(downloaded("item"), R"([{"idx": 1}])");
    EXPECT_EQ(storedVersion(), "9400");
}

// Table names become file names, so only names that are safe as file names are taken, and only
// plain HTTP addresses are fetched.
TEST_F(TableDownloadTest, ForeignNamesAndAddressesFailBeforeAnythingIsFetched) {
    // The last two entries pair a good name with an address that isn't HTTP; the ones before them
    // are refused for their name.
    const struct {
        std::string name;
        std::string url;
    } cases[] = {
        {"../x", ""},
        {"../../etc/x", ""},
        {"data/../x", ""},
        {"", ""},
        {"item.txt", ""},
        {"item\n", ""},
        {"item", "file:///etc/hostname"},
        {"item", "ftp://127.0.0.1/x"},
    };
    packageVersion("9295");
    setStoredVersion("9400");
    for (const auto& c : cases) {
        events.clear();
        // Entries without an address of their own get one the server could answer, which leaves
        // the name as the only cause of failure.
        const std::string url = c.url.empty() ? fileUrl("x") : c.url;
        // The good entry comes first, yet it must not be fetched either. The whole list is checked
        // before the first request, which is why "down failed" stands alone, with no "down 0/2"
        // before it.
        answerVersionQuery("9400",
                           upperVersionReply({{9401, "setting", fileUrl("setting")}, {9402, c.name, url}}));
        start(false);
        runUntilEnded();
        EXPECT_EQ(events, (std::vector<std::string>{"down failed"})) << c.name;
        EXPECT_EQ(manager.getLoadErrorTitle(), "[" + c.name + "] Error") << c.name;
        EXPECT_EQ(manager.getLoadErrorMessage(), "[" + c.name + "] File Download Failed") << c.name;
    }
    fence();
    EXPECT_TRUE(requestsTo("/files/").empty());
    // Seen from the data folder, "../x" would lead one level up, to this very file.
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "x.txt"));
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "data"));
    EXPECT_EQ(storedVersion(), "9400");
}

// A table this client has no loader for is fetched and stored like any other; its rows are read
// and ignored, and the refresh ends as a success.
TEST_F(TableDownloadTest, TablesThisClientDoesNotKnowAreFetchedAndTheirRowsIgnored) {
    packageVersion("9295");
    setStoredVersion("9400");
    // "ITEM" differs from the item table only in case. Names are matched with their case, so it
    // counts as unknown.
    answerVersionQuery("9400", upperVersionReply({{9401, "setting", fileUrl("setting")},
                                                  {9402, "unknown_table", fileUrl("unknown_table")},
                                                  {9403, "ITEM", fileUrl("ITEM")}}));
    serveFile("setting", ok("[]"));
    serveFile("unknown_table", ok(R"([{"idx": 1}, {"idx": 2}])"));
    serveFile("ITEM", ok(R"([{"idx": 3}])"));

    start(false);
    runUntilEnded();

    EXPECT_EQ(events, (std::vector<std::string>{"down 0/3", "down 1/3", "down 2/3", "down 3/3", "down ok",
                                                "load 0/3", "load 1/3", "load 2/3", "load 3/3", "load ok"}));
    EXPECT_EQ(downloaded("unknown_table"), R"([{"idx": 1}, {"idx": 2}])");
    EXPECT_EQ(downloaded("ITEM"), R"([{"idx": 3}])");
    EXPECT_EQ(storedVersion(), "9403");
    const std::vector<GameManager::TableLoadCount> counts = manager.GetLoadCounts();
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[1].name, "unknown_table");
    // Rows are counted even when no loader takes them, so the two rows show up here although the
    // table is reported as not loaded.
    EXPECT_EQ(counts[1].rows, 2);
    EXPECT_FALSE(counts[1].loaded);
    EXPECT_EQ(counts[2].name, "ITEM");
    EXPECT_FALSE(counts[2].loaded);
}

TEST_F(TableDownloadTest, UnverifiableVersionReplyFailsThePass) {
    packageVersion("9295");
    answerVersionQuery("9295", "not a table list at all");

    start(true);
    runUntilEnded();

    EXPECT_EQ(events, (std::vector<std::string>{"down failed"}));
    // The error names the query instead of a table, because the pass failed before it had a list
    // of tables.
    EXPECT_EQ(manager.getLoadErrorTitle(), "[getGameTableUpperVersion] Data Error");
    EXPECT_EQ(manager.getLoadErrorMessage(), "[getGameTableUpperVersion] is Parse Error");
    EXPECT_FALSE(manager.IsDataLoadingProgress());
}

TEST_F(TableDownloadTest, StartDuringAPassIsIgnoredAndKeepsTheFirstCallbacks) {
    packageAll();
    packageVersion("9295");
    answerVersionQuery("9295", noTablesReply());

    start(true);
    bool secondCalled = false;
    // If this call took over the running pass, its callbacks would set the flag and the first
    // caller would miss its "load ok". The single version query shows that no second pass was
    // queued either.
    manager.StartDataFileLoading(
        true, {}, {}, [&](int, int) { secondCalled = true; }, [&](bool) { secondCalled = true; });
    runUntilEnded();

    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(events.back(), "load ok");
    EXPECT_EQ(requestsTo(kVersionPath).size(), 1u);
}

TEST_F(TableDownloadTest, StoredVersionOnlyWinsWhenNewerThanThePackagedOne) {
    // In the second row 9400 beats 9295, so the downloads stay. In the third both are 9295, and a
    // tie goes to the package, which drops them. In the last there is no packaged version to
    // compare with, so the stored one wins.
    const struct {
        const char* stored;  // nullptr: no "dt" yet
        const char* packaged;
        const char* asked;
        const char* storedAfter;
        bool downloadsKept;
    } cases[] = {
        {nullptr, "9295", "9295", "9295", false}, {"9400", "9295", "9400", "9400", true},
        {"9295", "9295", "9295", "9295", false},  {"9300", "9350", "9350", "9295", false},
        {"9400", "", "9400", "9400", true},
    };
    packageAll();
    for (const auto& c : cases) {
        events.clear();
        // Earlier rounds leave a version behind, which would hide the case that starts without
        // one.
        platform::UserDefault::getInstance().deleteValueForKey("dt");
        if (c.stored != nullptr) setStoredVersion(c.stored);
        if (*c.packaged != '\0') {
            packageVersion(c.packaged);
        } else {
            std::filesystem::remove(resources.path() + "build_data/build_data_version.txt");
        }
        // Written anew each round, because a round won by the package deletes it. No reply lists
        // this table, so whether the file is there afterwards depends only on which side won.
        storeDownloaded("zuvuvor", "[]");
        answerVersionQuery(c.asked, noTablesReply());

        start(false);
        runUntilEnded();
        EXPECT_EQ(events.back(), "load ok") << c.asked;
        EXPECT_EQ(storedVersion(), c.storedAfter) << c.asked;
        EXPECT_EQ(std::filesystem::exists(writable.path() + "data/zuvuvor.txt"), c.downloadsKept) << c.asked;
        EXPECT_EQ(requestsTo(kVersionPath).back().path, kVersionPath + std::string(c.asked));
    }
}

TEST_F(TableDownloadTest, ReloadFlagAsksForEveryTableOnce) {
    packageAll();
    packageVersion("9295");
    // The flag turns the first query into one from version 0. Both answers are needed, because the
    // second pass is back to asking from 9295.
    answerVersionQuery("0", noTablesReply());
    answerVersionQuery("9295", noTablesReply());
    UserInfo::getInstance().setIsReLoadData(true);

    start(true);
    runUntilEnded();
    EXPECT_FALSE(UserInfo::getInstance().getIsReLoadData());
    events.clear();
    start(true);
    runUntilEnded();

    const std::vector<support::RecordedRequest> queries = requestsTo(kVersionPath);
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(queries[0].path, kVersionPath + std::string("0"));
    EXPECT_EQ(queries[1].path, kVersionPath + std::string("9295"));
}

TEST_F(TableDownloadTest, RetryFallsBackToThePackagedCopiesWithTheSameCallbacks) {
    packageAll();
    packageVersion("9295");
    setStoredVersion("9400");
    storeDownloaded("item", "[]");
    answerVersionQuery("9400", upperVersionReply({{9401, "item", fileUrl("item")}}));
    answerVersionQuery("9295", noTablesReply());
    serveFile("item", status(404));

    start(true);
    runUntilEnded();
    ASSERT_EQ(events.back(), "down failed");
    events.clear();
    // The call takes no callbacks, so the events recorded after the clear can only arrive through
    // those given to the first start.
    manager.RetryDataFileLoading();
    runUntilEnded();

    EXPECT_EQ(events, fullLoadEvents());
    // The version has to go back from 9400 along with the downloads. Left at 9400, it would beat
    // the package at the next start although the files it stood for are gone.
    EXPECT_EQ(storedVersion(), "9295");
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "data/item.txt"));
    EXPECT_EQ(requestsTo(kVersionPath).back().path, kVersionPath + std::string("9295"));
}

// A refresh loads exactly the listed tables, a name listed twice included twice.
TEST_F(TableDownloadTest, RefreshLoadsTheListedNamesInReplyOrder) {
    packageVersion("9295");
    setStoredVersion("9400");
    // All three entries share version 9401, so only their place in the reply can produce item,
    // setting, item. Sorting the names or merging equal ones would change the result.
    answerVersionQuery("9400", upperVersionReply({{9401, "item", fileUrl("item")},
                                                  {9401, "setting", fileUrl("setting")},
                                                  {9401, "item", fileUrl("item")}}));
    serveFile("item", ok("[]"));
    serveFile("setting", ok("[]"));

    start(false);
    runUntilEnded();

    EXPECT_EQ(events.back(), "load ok");
    std::vector<std::string> loaded;
    for (const GameManager::TableLoadCount& count : manager.GetLoadCounts()) loaded.push_back(count.name);
    EXPECT_EQ(loaded, (std::vector<std::string>{"item", "setting", "item"}));
    EXPECT_EQ(storedVersion(), "9401");
}

}  // namespace
