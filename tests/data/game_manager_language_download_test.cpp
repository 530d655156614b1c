/*
 * Checks the separate fetch that follows a change of language: it asks its own query, downloads
 * the file for the chosen language and reports once through a single callback. It shares the
 * manager, and so the one running pass, with the normal table loading, and it also picks up the
 * tables of the last pass. The tests therefore often run a normal pass first and then look at what
 * the language fetch adds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/pipeline/pipeline_fixture.h"

namespace {

using pipeline_test::languageReply;
using pipeline_test::noTablesReply;
using pipeline_test::ok;
using pipeline_test::status;

constexpr const char* kLanguagePath = "/v0/gameData/table/getLanguageDataTable";

class LanguageDownloadTest : public pipeline_test::PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        packageAll();
        packageVersion("9295");
        answerVersionQuery("9295", noTablesReply());
    }

    // The intro scene's full pass, after which play changes the language.
    void loadTheGame() {
        start(true);
        runUntilEnded();
        // A fatal failure leaves only this helper, not the test that called it, so the calling
        // test carries on after it.
        ASSERT_EQ(events.back(), "load ok");
        events.clear();
    }

    void fetchLanguage() {
        manager.StartLanguageDataFileLoading([this](bool success) { results.push_back(success); });
    }
    // Returns at once if a result is already there. A test that fetches more than once has to
    // clear the results before each fetch, or it would check the old one.
    void runUntilDone() {
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !results.empty(); }));
    }

    // Holds one entry per callback, so a caller told twice shows up as a second element.
    std::vector<bool> results;
};

TEST_F(LanguageDownloadTest, FileOfTheCurrentLanguageIsFetchedAndLoaded) {
    loadTheGame();
    // Set before the fetch, because the language decides the file name: the listed address for
    // "language" is requested as language_fr.json. The copy on disk keeps the plain name
    // "language".
    Language::SetLanguage(4);
    server.route("GET", kLanguagePath, ok(languageReply({{9300, "language", fileUrl("language")}})));
    serveFile("language_fr", ok(R"([{"idx": "common_1", "en": "Yes", "fr": "Oui"}])"));

    fetchLanguage();
    EXPECT_TRUE(manager.IsDataLoadingProgress());
    runUntilDone();

    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(requestsTo("/files/").size(), 1u);
    EXPECT_EQ(requestsTo("/files/")[0].path, "/files/language_fr.json");
    EXPECT_EQ(requestsTo(kLanguagePath).size(), 1u);
    EXPECT_EQ(downloaded("language"), R"([{"idx": "common_1", "en": "Yes", "fr": "Oui"}])");
    EXPECT_EQ(Language::Lang("common_1"), "Oui");
    EXPECT_EQ(storedVersion(), "9300");
    EXPECT_FALSE(manager.IsDataLoadingProgress());
    // The scene that asked for the earlier pass's notifications is gone; none reaches it.
    EXPECT_TRUE(events.empty());
}

// A refresh during play that fetched two tables; the language fetch fetches them again.
TEST_F(LanguageDownloadTest, FailedDownloadsTellTheCallerOnce) {
    setStoredVersion("9400");
    answerVersionQuery("9400", pipeline_test::upperVersionReply(
                                   {{9401, "setting", fileUrl("setting")}, {9402, "item", fileUrl("item")}}));
    serveFile("setting", ok("[]"));
    serveFile("item", ok("[]"));
    start(false);
    runUntilEnded();
    ASSERT_EQ(events.back(), "load ok");

    server.route("GET", kLanguagePath, ok(languageReply({{9300, "language", fileUrl("language")}})));
    // The language file is not served either.
    for (const char* name : {"setting", "item"}) serveFile(name, status(404));
    fetchLanguage();
    runUntilDone();
    fence();

    // Two requests come from the refresh and three from the language fetch, which asks for the
    // language file and for both refreshed tables again. All three fail, yet the caller hears a
    // single false.
    EXPECT_EQ(requestsTo("/files/").size(), 5u);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(manager.getLoadErrorTitle(), "[language] Error");
    EXPECT_EQ(manager.getLoadErrorMessage(), "[language] File Download Failed");
    EXPECT_FALSE(manager.IsDataLoadingProgress());
}

TEST_F(LanguageDownloadTest, ReplyWithoutEntryReloadsTheLastPassesTables) {
    setStoredVersion("9400");
    answerVersionQuery("9400", pipeline_test::upperVersionReply({{9401, "setting", fileUrl("setting")}}));
    serveFile("setting", ok(R"([{"idx": "damage_limit", "value": 8}])"));
    start(false);
    runUntilEnded();
    ASSERT_EQ(events.back(), "load ok");
    // Overwrites the loaded 8, so that reading 8 again below proves the table was loaded a second
    // time. The file count of 1 shows that it came from disk.
    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT, 0.0f);

    server.route("GET", kLanguagePath, ok(languageReply(std::nullopt)));
    fetchLanguage();
    runUntilDone();

    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameManager::GetSettingValue(E_SETTING::DAMAGE_LIMIT), 8.0f);
    EXPECT_EQ(requestsTo("/files/").size(), 1u);
}

TEST_F(LanguageDownloadTest, ForeignNameOrUnverifiableReplyFails) {
    const std::string replies[] = {
        languageReply({{9300, "../language", fileUrl("language")}}),
        "garbage",
    };
    for (const std::string& reply : replies) {
        // Without this, the second round would see the first round's result and not wait for its
        // own.
        results.clear();
        server.route("GET", kLanguagePath, ok(reply));
        fetchLanguage();
        runUntilDone();
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_FALSE(manager.IsDataLoadingProgress());
    }
    EXPECT_TRUE(requestsTo("/files/").empty());
}

TEST_F(LanguageDownloadTest, QueryTheTransportGivesUpFailsAndFreesThePass) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(pipeline_test::proto::Createproto_onException(fbb, 3, 0));
    support::ScriptedReply failure = ok(pipeline_test::bufferText(fbb));
    // Changes only the status, so the reply still carries a readable exception as its body.
    failure.status = 500;
    server.route("GET", kLanguagePath, failure);
    fetchLanguage();
    runUntilDone();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(manager.getLoadErrorTitle(), "[getLanguageDataTable] Error");
    EXPECT_EQ(manager.getLoadErrorMessage(), "[getLanguageDataTable] Request Failed");
    EXPECT_FALSE(manager.IsDataLoadingProgress());
}

TEST_F(LanguageDownloadTest, RefusedWhileAnotherPassRuns) {
    start(true);
    // Unlike a second normal start, which is dropped silently, a refused language fetch tells its
    // caller false. The running pass goes on to "load ok", and no language query is sent.
    fetchLanguage();
    runUntilDone();
    EXPECT_EQ(results, std::vector<bool>{false});
    runUntilEnded();
    EXPECT_EQ(events.back(), "load ok");
    EXPECT_TRUE(requestsTo(kLanguagePath).empty());
}

}  // namespace
