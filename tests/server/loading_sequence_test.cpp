/*
 * Drives the chain of loading reads against the local server and checks its progress counts, its
 * completion, the order of its requests and the waits hung on single reads. A load call sends the
 * first read, and the answers are handled only while the main thread is pumped, so whatever a test
 * does between the load call and runToTheEnd happens before any answer. The loader, the web
 * headers and UserInfo outlive a case, which is why set-up and tear-down both clear the loader.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/messages/loading/data_loading_manager.h"
#include "server/message_server_fixture.h"

namespace {

// The player's data loaded from the local server, read by read, for a player with an account.
class LoadingSequenceTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        std::unique_ptr<PlayerStore> store = openStore();
        const std::optional<PlayerAccount> account = store->createAccount("u1", 3);
        ASSERT_TRUE(account);
        ASSERT_TRUE(store->setNickname("u1", "Aria"));
        // The store chooses the index, so it is kept here for the tests that look for it in the
        // request paths.
        userIndex = account->userIndex;
        store.reset();
        start();
        Global::Instance()->Web()->SetHeader(0, "1.0.0", "aos", 9295, 0);
        // The same server number that the account was created with; the request log is later
        // checked for server=3.
        Global::Instance()->Web()->SetHeaderServer(3);
        UserInfo::getInstance().setUserId("u1");
        // A sequence an earlier case of the program left running would hold this case's waits.
        DataLoadingManager::getInstance()->clearComplete();
    }
    void TearDown() override {
        DataLoadingManager* loader = DataLoadingManager::getInstance();
        // Its waits hold this case's locals.
        loader->clearComplete();
        // The listeners capture this fixture, so they are emptied before it is destroyed.
        loader->setOnProgressListener({});
        loader->setOnCompleteListener({});
        UserInfo::getInstance().setUserId({});
        MessageServerFixture::TearDown();
    }

    // Runs until the last read has answered or nothing more comes.
    void runToTheEnd() {
        // The pump's result is dropped. A chain that stalls shows up in the caller's own
        // expectations, as missing progress or a missing completion.
        support::pumpMainThreadUntil(
            [] { return DataLoadingManager::getInstance()->getLoadIndex() == DataLoadingManager::getInstance()->getDataListSize(); });
    }

    std::uint32_t userIndex = 0;
    std::vector<int> progress;
    int completions = 0;
};

TEST_F(LoadingSequenceTest, EveryReadAnswersInTurnWithProgressAfterEachAndOneCompletion) {
    struct Case {
        bool withResource;
        bool listensForTheEnd;
    };
    // The passes reuse one loader, so each begins by clearing the counts and setting both
    // listeners anew. After a pass the load index stands at the end of the list, and the pump
    // works only because the next load call sets it back.
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        progress.clear();
        completions = 0;
        DataLoadingManager* loader = DataLoadingManager::getInstance();
        loader->setOnProgressListener([this](int answered) { progress.push_back(answered); });
        if (c.listensForTheEnd) {
            loader->setOnCompleteListener([this] { ++completions; });
        } else {
            loader->setOnCompleteListener({});
        }
        if (c.withResource) {
            loader->loadData(true);
        } else {
            loader->loadDataWithoutResource();
        }
        runToTheEnd();
        std::vector<int> expected;
        // Without the resource read the count starts at 2, as if the first read were already done:
        // 48 calls, 2 to 49, instead of 49.
        for (int answered = c.withResource ? 1 : 2; answered <= 49; ++answered) expected.push_back(answered);
        EXPECT_EQ(progress, expected) << c.withResource << c.listensForTheEnd;
        EXPECT_EQ(completions, c.listensForTheEnd ? 1 : 0);
        // With no completion listener the loader does not report itself complete, even though the
        // last read has answered.
        EXPECT_EQ(loader->getIsComplete(), c.listensForTheEnd);
    }
}

TEST_F(LoadingSequenceTest, TheReadsGoInTableOrderOneAtATimeForThePlayerOnItsServer) {
    DataLoadingManager::getInstance()->setOnCompleteListener([this] { ++completions; });
    DataLoadingManager::getInstance()->loadData(true);
    runToTheEnd();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(UserInfo::getInstance().getUserIdx(), static_cast<int>(userIndex));

    const std::vector<std::string> lines = stoppedLog();
    std::vector<std::string> paths;
    for (const std::string& line : lines) {
        const std::size_t slash = line.find(" /");
        if (slash == std::string::npos) continue;
        // Cuts the path out of a log line: "GET /v0/user/equipment/7?server=3" gives
        // "v0/user/equipment/7". With no end mark found, substr simply runs to the end of the
        // line.
        const std::size_t end = line.find_first_of("? ", slash + 2);
        paths.push_back(line.substr(slash + 2, end - slash - 2));
        EXPECT_NE(line.find("server=3"), std::string::npos) << line;
    }
    ASSERT_FALSE(paths.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(paths.front().rfind("v6/user/resource", 0), 0u) << paths.front();
    // The reads after the resource read name the player's index last; the order follows the table.
    const std::vector<std::string> firstReads = {"v0/user/equipment", "v0/user/equipment/lock", "v2/user/hero/costume",
                                                 "v5/user/hero"};
    // The server logs a request once it has answered, so two neighbours may be logged swapped.
    for (std::size_t i = 0; i < firstReads.size(); ++i) {
        // The resource read takes place 0, so read i belongs at i + 1, and one place either side
        // is accepted. The hero read, i = 3, may stand at 3, 4 or 5. The check keeps i + 2 inside
        // the list.
        ASSERT_LT(i + 2, paths.size());
        const std::string expected = firstReads[i] + "/" + std::to_string(userIndex);
        EXPECT_TRUE(paths[i] == expected || paths[i + 1] == expected || paths[i + 2] == expected) << expected;
    }
    // One request a read, the limited shop last.
    ASSERT_EQ(paths.size(), 49u);
    EXPECT_TRUE(paths.back().rfind("v0/user/item/limitShop", 0) == 0 ||
                paths[paths.size() - 2].rfind("v0/user/item/limitShop", 0) == 0)
        << paths.back();
}

// Both loads are started before anything is pumped, so the first run's answer arrives during the
// second. Were it counted, progress would no longer be exactly 1 to 49.
TEST_F(LoadingSequenceTest, ARunStartedAgainIsNotAdvancedByTheOlderRunsLateAnswer) {
    DataLoadingManager* loader = DataLoadingManager::getInstance();
    loader->setOnProgressListener([this](int answered) { progress.push_back(answered); });
    loader->setOnCompleteListener([this] { ++completions; });
    loader->loadData(true);
    // The first run's resource read is still out.
    loader->loadData(true);
    runToTheEnd();
    std::vector<int> expected;
    for (int answered = 1; answered <= 49; ++answered) expected.push_back(answered);
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingSequenceTest, AWaitOnAReadRunsOnceThatReadHasAnsweredOrAtOnceWhenNoneIsOut) {
    DataLoadingManager* loader = DataLoadingManager::getInstance();
    loader->setOnCompleteListener([this] { ++completions; });
    std::vector<std::string> ran;
    // Builds a wait that records its name and the load index at the moment it runs, so "rank@21"
    // tells both that it ran and when.
    const auto note = [&ran, loader](const char* name) {
        return [&ran, loader, name] { ran.push_back(std::string(name) + "@" + std::to_string(loader->getLoadIndex())); };
    };
    // No sequence runs: at once.
    const std::string idle = "idle@" + std::to_string(loader->getLoadIndex());
    loader->afterRead(DataLoadingManager::kRankContentRead, note("idle"));
    EXPECT_EQ(ran, std::vector<std::string>{idle});

    // A run forgets the waits of the run before it.
    loader->loadData(true);
    loader->afterRead(DataLoadingManager::kRankContentRead, note("forgotten"));
    // Starting again drops the wait noted as "forgotten"; its absence from the final list proves
    // it.
    loader->loadData(true);
    loader->afterRead(DataLoadingManager::kRankContentRead, note("rank"));
    loader->afterRead(DataLoadingManager::getInstance()->getDataListSize(), note("last"));
    EXPECT_EQ(ran.size(), 1u) << "nothing answered yet";
    loader->setOnProgressListener([&](int answered) {
        // A wait on a read already answered runs at once.
        if (answered == 30) loader->afterRead(3, note("answered"));
    });
    runToTheEnd();
    // The list also fixes the order: the rank wait at 21, the one added from the progress listener
    // at 30 and the one on the final read at 49.
    EXPECT_EQ(ran, (std::vector<std::string>{idle, "rank@21", "answered@30", "last@49"}));
    EXPECT_EQ(completions, 1);
    // The run is over and its index stays at 49, so this wait counts as answered and runs inside
    // the call.
    loader->afterRead(DataLoadingManager::kRankContentRead, note("after"));
    EXPECT_EQ(ran.back(), "after@49");
}

}  // namespace
