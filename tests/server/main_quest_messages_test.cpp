/*
 * Checks reading, counting and finishing main quests through the client's messages and the local
 * server. The screen hooks write what the client asks for as text lines into calls, so a test can
 * compare both the content and the order of the effects. A case ships the quest definitions to
 * both sides, seeds the player's quest in the store, starts the server, sets the client's own
 * quest index and then sends a finish. The toast and the story do not end by themselves: their
 * closing callbacks are kept, and the test runs them to move the flow on.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/story/info_main_event.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "net/messages/packet_manager_main_quest.h"
#include "platform/kits/attribution_kit.h"
#include "server/message_server_fixture.h"
#include "collection_store.h"

namespace {

using MainQuest = PacketManager::MainQuest;

// A quest row as the server reads it: its target count and three reward slots.
std::string questRow(int idx, int chapter, int number, int target) {
    // The first reward's count is the quest's own index, so a payment can be traced to its quest:
    // quest 86 pays 86 of type 1 and then 3 of type 4. No third reward is written, which is why
    // the toasts end in 0:0:0.
    return "{\"idx\": " + std::to_string(idx) + ", \"chapter_idx\": " + std::to_string(chapter) +
           ", \"chapter_num\": " + std::to_string(number) + ", \"quest_count\": " + std::to_string(target) +
           ", \"reward1_type\": 1, \"reward1_idx\": 2, \"reward1_count\": " + std::to_string(idx) +
           ", \"reward2_type\": 4, \"reward2_idx\": 401, \"reward2_count\": 3}";
}

class MainQuestServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The expected alert and toast lines are made of these texts, so changing one here means
        // changing the expectations too.
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_650", "Not yet"},
                                   {"common_1989", "Quest cleared"}});
        // The kit is shared by the program and collects event names; without a reset, the events
        // of an earlier case would be counted in this one.
        platform::AttributionKit::getInstance().reset();
        MessageScreens& screens = PacketManager::screens();
        screens.alert = [this](const std::string& title, const std::string& text) {
            calls.push_back("alert " + title + "|" + text);
        };
        screens.addUserPassQuestCount = [this](int type, int amount) {
            calls.push_back("pass " + std::to_string(type) + " " + std::to_string(amount));
        };
        // Only type and count are recorded, so the second reward, 3 of index 401, reads "reward 4
        // 3". The index is seen in the toast line instead.
        screens.addReward = [this](const StructReward& reward, bool) {
            calls.push_back("reward " + std::to_string(static_cast<int>(reward.type)) + " " + std::to_string(reward.count));
        };
        // Leaves a mark if the ordinary reward toast is used. The full lists of calls expected in
        // the tests have no "shown", so a finish that used it would fail them.
        screens.rewardToast = [this](const std::string&, const std::vector<int>&, const std::vector<int>&,
                                     const std::vector<int>&) { calls.push_back("shown"); };
        // Writes the title, the word chapter when the flag is set, and then kind:index:count for
        // each slot, as in "toast Quest cleared 1:2:86 4:401:3 0:0:0".
        screens.touchRewardToast = [this](const std::string& title, const std::vector<int>& kinds,
                                          const std::vector<int>& indexes, const std::vector<int>& counts,
                                          bool chapter, std::function<void()> closed) {
            std::string line = "toast " + title + (chapter ? " chapter" : "");
            for (std::size_t i = 0; i < kinds.size(); ++i)
                line += " " + std::to_string(kinds[i]) + ":" + std::to_string(indexes[i]) + ":" +
                        std::to_string(counts[i]);
            calls.push_back(line);
            // Kept instead of run, so that a test can look at the state between the toast
            // appearing and the player tapping it.
            tapToast = std::move(closed);
        };
        screens.showStoryLayer = [this](int type, std::function<void()> ended) {
            calls.push_back("story " + std::to_string(type));
            // Kept for the same reason: whatever follows the story must wait until the test ends
            // it.
            endStory = std::move(ended);
            return true;
        };
        screens.openPassPopup = [this](int type) { calls.push_back("passPopup " + std::to_string(type)); };
        // A finish sent while the flag is set is dropped, and the finish helper waits for the flag
        // to clear, so a flag left over from another case would upset both.
        PacketManager::getInstance()->setMainQuestFinishPending(false);
        // Out of reach unless a test brings the pass quest nearer.
        GameManager::SetSettingValue(E_SETTING::JUMPINGPASS_QUESTIDX, 1000000.0f);
    }

    void TearDown() override {
        PacketManager::getInstance()->setMainQuestFinishPending(false);
        // The quests the cases finish would leave a later case's player past the early story.
        UserInfo::getInstance().mainQuestIdx = 1;
        UserInfo::getInstance().mainQuestCount = 0;
        platform::AttributionKit::getInstance().reset();
        MessageServerFixture::TearDown();
    }

    // The chapter's quests on both sides; the client's records also give the toast's slots.
    void shipQuests(const std::vector<std::vector<int>>& quests) {
        // Each inner list is {index, chapter, number in the chapter, target count} and needs all
        // four values, since they are read by position without a check.
        std::string rows = "[";
        for (const std::vector<int>& quest : quests) {
            // Only the opening bracket is there before the first row, so a comma goes before each
            // row but the first.
            if (rows.size() > 1) rows += ", ";
            rows += questRow(quest[0], quest[1], quest[2], quest[3]);
            auto* record = new InfoMainQuest();
            record->setIdx(quest[0]);
            record->setChapterIdx(quest[1]);
            record->setChapterNum(quest[2]);
            record->setQuestCount(quest[3]);
            // These values repeat what questRow writes for the server. The two must be changed
            // together, or the toast, built from the client's records, would show something other
            // than what the server pays.
            record->setRewardType(1, 1);
            record->setRewardIdx(1, 2);
            record->setRewardCount(1, quest[0]);
            record->setRewardType(2, 4);
            record->setRewardIdx(2, 401);
            record->setRewardCount(2, 3);
            GameManager::getInstance().story().mainQuestList.adopt(record);
        }
        sample.addFile("quest_main.json", rows + "]");
    }

    void seedQuest(int quest, int count) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        // Key 0 holds the quest's index and key 1 its count, so seedQuest(86, 3) means three steps
        // done on quest 86. OR REPLACE lets a case seed the same player again for its next round.
        const std::string sql = "INSERT OR REPLACE INTO player_counters VALUES (123, 'main_quest', 0, " + std::to_string(quest) +
                                "), (123, 'main_quest', 1, " + std::to_string(count) + ")";
        EXPECT_TRUE(store->run(
            [&sql](sqlite3* db) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }

    // Sends a finish and waits for its reply to be handled.
    void finish(std::function<void(const char*)> callback = {}) {
        bool handled = false;
        const std::size_t before = calls.size();
        MainQuest::finishMainQuest(std::move(callback));
        // Waits for the pending flag and not for the callback, because a callback may be held back
        // until the toast is tapped, or not be called at all after some failures.
        support::pumpMainThreadUntil(
            [&] { return !PacketManager::getInstance()->isMainQuestFinishPending(); });
        handled = !PacketManager::getInstance()->isMainQuestFinishPending();
        ASSERT_TRUE(handled) << "calls before: " << before;
    }

    std::vector<std::string> analytics() const { return platform::AttributionKit::getInstance().eventNames(); }

    // Empty until a toast or a story has been shown. The tests assert them first, since calling an
    // empty std::function throws.
    std::function<void()> tapToast;
    std::function<void()> endStory;
};

TEST_F(MainQuestServerTest, TheReadStoresTheQuestAndTheCountAddsIncrements) {
    shipQuests({{86, 13, 1, 5}, {87, 13, 2, 5}});
    seedQuest(86, 3);
    start();
    ASSERT_TRUE(answered([](auto done) { MainQuest::readMainQuest(done); }));
    EXPECT_EQ(UserInfo::getInstance().mainQuestIdx, 86);
    EXPECT_EQ(UserInfo::getInstance().mainQuestCount, 3);

    // The 2 is an increment and not a new total: the seeded 3 becomes 5. The second read fetches
    // the sum from the server, so the check does not rest on a count kept by the client.
    ASSERT_TRUE(answered([](auto done) { MainQuest::updateMainQuest(2, done); }));
    ASSERT_TRUE(answered([](auto done) { MainQuest::readMainQuest(done); }));
    EXPECT_EQ(UserInfo::getInstance().mainQuestCount, 5);

    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/user/mainQuest/123"), 2u);
    EXPECT_EQ(countOf(lines, "PUT /v0/user/mainQuest/count"), 1u);
}

TEST_F(MainQuestServerTest, AFinishMovesOnPaysQuietlyAndCallsTheFirstCallerBackAfterTheTap) {
    shipQuests({{86, 13, 1, 2}, {87, 13, 2, 2}});
    seedQuest(86, 2);
    start();
    UserInfo::getInstance().mainQuestIdx = 86;
    int firstCalls = 0;
    bool replyCopied = false;
    bool secondCalled = false;
    // This finish is still out when the helper sends the next one, as nothing is pumped in
    // between. The second must be dropped together with its callback, leaving a single POST in the
    // log.
    MainQuest::finishMainQuest([&](const char* reply) {
        ++firstCalls;
        replyCopied = reply != nullptr;
    });
    finish([&](const char*) { secondCalled = true; });

    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.mainQuestIdx, 87);
    EXPECT_EQ(user.mainQuestCount, 0);
    // The event names the quest just finished, not the one that follows, with its index padded to
    // three digits.
    EXPECT_EQ(analytics(), (std::vector<std::string>{"m_quest0_086"}));
    // The order matters here: the pass count first, then the two rewards, and the toast last.
    EXPECT_EQ(calls, (std::vector<std::string>{"pass 1006 86", "reward 1 86", "reward 4 3",
                                               "toast Quest cleared 1:2:86 4:401:3 0:0:0"}));
    EXPECT_EQ(firstCalls, 0);
    ASSERT_TRUE(tapToast);
    tapToast();
    EXPECT_EQ(firstCalls, 1);
    // The callback runs long after the reply was handled, yet it must still be given a reply and
    // not null.
    EXPECT_TRUE(replyCopied);
    EXPECT_FALSE(secondCalled);

    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v0/user/mainQuest/finishUserMainQuest"), 1u);
}

TEST_F(MainQuestServerTest, TheGemsAFinishPaysAreKeptByTheServer) {
    shipQuests({{86, 13, 1, 2}, {87, 13, 2, 2}});
    seedQuest(86, 2);
    start();
    std::unique_ptr<PlayerStore> players = openStore();
    ASSERT_TRUE(players);
    // The store needs a player with index 123 before holdings can be read for it, and this case
    // adds that row itself, with the server already running.
    ASSERT_TRUE(players->run([](sqlite3* db) {
        return sqlite3_exec(db, "INSERT INTO players (user_index, account_id, server) VALUES (123, 'quest', 1)",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    }));
    ASSERT_TRUE(players->readResource("quest", 4242));
    CollectionStore collection(*players);
    CollectionStore::Holdings holdings = *collection.holdings(123);
    // Starting from 10 and not from 0 shows that the payment is added to what the player had: 10 +
    // 86 = 96.
    holdings.gems = 10;
    ASSERT_TRUE(collection.setHoldings(123, holdings));
    UserInfo::getInstance().mainQuestIdx = 86;

    finish();
    // Quest 86 pays 86 gems: a later read of the holdings must not take them back.
    EXPECT_EQ(collection.holdings(123)->gems, 96u);
}

// New quest indexes that bring an analytics event or a system notice.
TEST_F(MainQuestServerTest, SomeNewIndexesLogOrSendANotice) {
    struct Case {
        int from;
        int to;
        std::vector<std::string> events;
        const char* notice;
    };
    // The pub opens with quest 86; the hero evolution event is looked for once quest 85 is done.
    for (const auto& [lock, unlock] : std::vector<std::pair<int, int>>{{69, 86}, {27, 85}}) {
        auto* row = new InfoContentLock();
        row->setIdx(lock);
        row->setUnlock_idx(unlock);
        GameManager::getInstance().guide().contentLockList.adopt(row);
    }
    // The quests are all shipped as part of chapter 1, yet m_main_chapter_13 is expected on
    // reaching quest 86, so that event follows the quest's index and not the chapter column.
    const std::vector<Case> cases = {{85, 86, {"m_quest0_085", "m_main_chapter_13", "m_upgrade_publevel"}, nullptr},
                                     {97, 98, {"m_quest0_097"}, "GET /v0/user/resource/systemNotice/123/1"},
                                     {157, 158, {"m_quest0_157"}, "GET /v0/user/resource/systemNotice/123/2"},
                                     {60, 61, {"m_quest0_060"}, nullptr}};
    std::vector<std::vector<int>> quests;
    for (const Case& c : cases) {
        // A target of 0 lets each quest be finished with a count of 0, so the cases differ only in
        // their indexes.
        quests.push_back({c.from, 1, 1, 0});
        quests.push_back({c.to, 1, 2, 0});
    }
    shipQuests(quests);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Clears the names logged in the previous round, as the comparison below is with this
        // case's events alone.
        platform::AttributionKit::getInstance().reset();
        seedQuest(c.from, 0);
        ASSERT_TRUE(openStore()->run([&c](sqlite3* db) {
            const std::string sql =
                "UPDATE player_counters SET value = " + std::to_string(c.from) + " WHERE kind = 'main_quest' AND key = 0";
            return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
        UserInfo::getInstance().mainQuestIdx = c.from;
        finish();
        EXPECT_EQ(UserInfo::getInstance().mainQuestIdx, c.to);
        EXPECT_EQ(analytics(), c.events);
    }
    // The helper waits only for the finish itself. The notice and event reads are requests of
    // their own, so they get time to reach the server before the log is read.
    settle();
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "GET /v0/user/resource/systemNotice/123/1"), 1u);
    EXPECT_EQ(countOf(lines, "GET /v0/user/resource/systemNotice/123/2"), 1u);
    // Four finishes, but only the one that completes quest 85 may cause an event read.
    EXPECT_EQ(countOf(lines, "GET /v4/user/event"), 1u);
}

TEST_F(MainQuestServerTest, ACountShortOfTheTargetAlertsAndCallsBack) {
    shipQuests({{86, 13, 1, 5}, {87, 13, 2, 5}});
    seedQuest(86, 4);
    start();
    UserInfo::getInstance().mainQuestIdx = 86;
    UserInfo::getInstance().mainQuestCount = 4;
    bool called = false;
    // With 4 of 5 steps done there is no toast to tap, so the callback has to run by the time the
    // finish is handled. The player's quest and count stay as they were.
    finish([&called](const char*) { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(calls, (std::vector<std::string>{"alert Notice|Not yet"}));
    EXPECT_EQ(UserInfo::getInstance().mainQuestIdx, 86);
    EXPECT_EQ(UserInfo::getInstance().mainQuestCount, 4);
}

TEST_F(MainQuestServerTest, AnotherFailureHidesTheLoadingPopupShowsNothingAndAllowsANewFinish) {
    shipQuests({{86, 13, 1, 0}, {87, 13, 2, 0}});
    // The canned reply is given once, after which the server's own handling answers. Its
    // quest_index of 99 is there to be ignored: after a failed result the client must stay on
    // quest 86.
    sample.writeRoutes(R"({"routes": [{"method": "POST", "path": "v0/user/mainQuest/finishUserMainQuest",
                           "request": "proto_finishMainQuest", "reply": "proto_finishMainQuestReply",
                           "body": {"result": 3, "quest_index": 99}, "times": 1}]})");
    seedQuest(86, 0);
    start();
    UserInfo::getInstance().mainQuestIdx = 86;
    bool called = false;
    finish([&called](const char*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(calls, (std::vector<std::string>{"hideLoading"}));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(UserInfo::getInstance().mainQuestIdx, 86);

    // This works only if the failure cleared the pending flag; otherwise the finish would be
    // dropped and the log would show one POST, not two.
    finish();
    EXPECT_EQ(UserInfo::getInstance().mainQuestIdx, 87);
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v0/user/mainQuest/finishUserMainQuest"), 2u);
}

TEST_F(MainQuestServerTest, TheLastQuestOfAChapterSetsTheChapterFlag) {
    // Chapter 1 holds quests 1 to 5 and quest 6 opens chapter 2. Finishing 4 leads to 5 in the
    // same chapter, so no flag; finishing 5 leaves the chapter, so the flag is set.
    shipQuests({{1, 1, 1, 0}, {2, 1, 2, 0}, {3, 1, 3, 0}, {4, 1, 4, 0}, {5, 1, 5, 0}, {6, 2, 1, 0}});
    start();
    for (const auto& [quest, flagged] : std::vector<std::pair<int, bool>>{{4, false}, {5, true}}) {
        SCOPED_TRACE(quest);
        calls.clear();
        seedQuest(quest, 0);
        // The store returned by openStore is a temporary that lives until the end of this
        // statement, long enough for run to finish.
        ASSERT_TRUE(openStore()->run([quest](sqlite3* db) {
            const std::string sql =
                "UPDATE player_counters SET value = " + std::to_string(quest) + " WHERE kind = 'main_quest' AND key = 0";
            return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
        UserInfo::getInstance().mainQuestIdx = quest;
        finish();
        ASSERT_FALSE(calls.empty());
        // The toast is the last call recorded. The word is looked for with a space on both sides,
        // which is how the hook writes it between the title and the first slot.
        EXPECT_EQ(calls.back().find(" chapter ") != std::string::npos, flagged) << calls.back();
    }
}

TEST_F(MainQuestServerTest, AStoryOfTheNewQuestPlaysBeforeTheToast) {
    shipQuests({{86, 13, 1, 0}, {87, 13, 2, 0}});
    for (int line = 1; line <= 2; ++line) {
        auto* event = new InfoMainEvent();
        // The story belongs to quest 87, the one being reached, and not to quest 86, which is
        // being finished. Its two lines share index and type and must play as one story.
        event->setIdx(87);
        event->setType(0);
        event->setNum(line);
        GameManager::getInstance().story().mainEventList.adopt(event);
    }
    seedQuest(86, 0);
    start();
    UserInfo::getInstance().mainQuestIdx = 86;
    bool called = false;
    finish([&called](const char*) { called = true; });
    // The rewards are paid before the story starts and the loading popup is hidden first, but no
    // toast is there yet. It comes when the story ends, and the caller's callback only after the
    // toast is tapped.
    EXPECT_EQ(calls, (std::vector<std::string>{"pass 1006 86", "reward 1 86", "reward 4 3", "hideLoading", "story 0"}));
    ASSERT_TRUE(endStory);
    endStory();
    EXPECT_EQ(calls.back(), "toast Quest cleared 1:2:86 4:401:3 0:0:0");
    ASSERT_TRUE(tapToast);
    tapToast();
    EXPECT_TRUE(called);
}

TEST_F(MainQuestServerTest, ReachingThePassQuestReadsThePassOnceNoneIsKnown) {
    shipQuests({{1049, 20, 1, 0}, {1050, 20, 2, 0}, {1051, 20, 3, 0}});
    sample.writeRoutes(R"({"routes": [{"method": "GET", "path": "v0/user/seasonPass/info", "parameters": 1,
                           "reply": "proto_readSeasonPassReply", "body": {"pass_kind": 1, "pass_index": 7}}]})");
    // Replaces the far-off value from SetUp, which sets it again for the next case. The three
    // quests shipped lie around it: one before, the pass quest itself and one after.
    GameManager::SetSettingValue(E_SETTING::JUMPINGPASS_QUESTIDX, 1050.0f);
    UserInfo::getInstance().setPassIdx(0);
    seedQuest(1049, 0);
    start();
    UserInfo::getInstance().mainQuestIdx = 1049;
    finish();
    // The first finish goes from 1049 to 1050. No popup may have been recorded when it has been
    // handled.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "passPopup 1"), 0);

    finish();
    // The popup depends on the reply to the pass read, a separate request that the finish helper
    // does not wait for, so the test pumps until it appears.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] { return std::count(calls.begin(), calls.end(), "passPopup 1") == 1; }));
    EXPECT_EQ(UserInfo::getInstance().getPassIdx(), 7);
    const std::vector<std::string> lines = stoppedLog();
    // Two finishes were sent, but the pass may be read only once.
    EXPECT_EQ(countOf(lines, "GET /v0/user/seasonPass/info/123"), 1u);
    // This fixture's TearDown resets the quest but not the pass, so the case clears the pass it
    // loaded.
    UserInfo::getInstance().setPassIdx(0);
    UserInfo::getInstance().setPassType(0);
}

}  // namespace
