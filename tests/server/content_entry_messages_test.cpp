// The content entries against the local server: the watched-advert report, the paid and advert
// dungeon entries and the lab entry, answered from the player store.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "dungeon_generated.h"
#include "gem_purse.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_pub.h"
#include "pub_generated.h"
#include "net/messages/packet_manager_timers.h"
#include "server/message_server_fixture.h"
#include "state/contents_timer.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Dungeons = PacketManager::Dungeons;
using Timers = PacketManager::Timers;

// Shared base for the content entry tests. A test seeds the player's row, calls start(), sends
// client calls and then compares three places: the store, the client's UserInfo and the recorded
// reports. The seeding comes before start() in each test here, so the server finds the balance and
// the paid count from its first request on.
class ContentEntryServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Each refusal has a text of its own, so a test can tell from the reports alone which one
        // the player saw: common_611 appears as "|No gems", common_1222 as "|Refused" and
        // common_3184 as "|No adverts left".
        Language::SetTextTable(0, {{"common_1004", "Error %d"}, {"common_611", "No gems"},
                                   {"common_1222", "Refused"}, {"common_3184", "No adverts left"}});
        // Prices rise by one increment per entry already paid. A boss entry costs 100 + 50 x paid
        // count. The lab gives one free entry, then asks 30, then 40. The pub dungeon gives one
        // free entry and then two paid ones, at 50 and 60 gems. The numbers expected in the tests
        // below follow from these rows, so a change here moves them.
        sample.addFile("setting.json",
                       R"([{"idx": "boss_respawn_gem", "value": 100}, {"idx": "boss_respawn_gem_increment", "value": 50},)"
                       R"( {"idx": "ad_free_enter", "value": 2}, {"idx": "lab_free_count", "value": 1},)"
                       R"( {"idx": "lab_gem", "value": 30}, {"idx": "lab_gem_increment", "value": 10},)"
                       R"( {"idx": "pub_dungeon_respawn_count", "value": 1}, {"idx": "pub_dungeon_respawn_gem", "value": 50},)"
                       R"( {"idx": "pub_dungeon_respawn_gem_increse", "value": 10},)"
                       R"( {"idx": "pub_dungeon_respawn_gem_count", "value": 2}])");
    }
    void TearDown() override {
        // UserInfo is one instance for the whole test program, so the advert timer 30, the paid
        // count and the gems in goods slot 2 would otherwise carry over into the next test.
        UserInfo& info = UserInfo::getInstance();
        info.setTimer(30, 0, 0, 0);
        info.setDungeonPaidCount(0);
        info.setGoods(2, 0);
        MessageServerFixture::TearDown();
    }
    // Writes the player's row straight into the store. The statement names no columns, so the
    // values must match the table's columns in number and order; only the gems and the paid
    // entries vary. A failed ASSERT leaves just this helper, not the test that called it.
    void seedPlayer(unsigned int gems, int paidEntries) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        char sql[256];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO player_resources VALUES (123, 77, 0, %u, 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 0, %d, 0, 0)",
                      gems, paidEntries);
        EXPECT_TRUE(store->run([&sql](sqlite3* db) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }
    // Opens the store again for each read, so the answer is what has been stored and not a client
    // copy. A store that does not open or holds no balance also reads as 0.
    std::uint32_t storedGems() {
        std::unique_ptr<PlayerStore> store = openStore();
        return store ? GemPurse::held(*store, kUser).value_or(0) : 0;
    }
    // The lab's results in order, and the gems the store holds after them.
    std::vector<int> labResults(const std::vector<unsigned int>& bosses) {
        std::vector<int> results;
        for (unsigned int boss : bosses) {
            // EXPECT and not ASSERT, because gtest's fatal checks return without a value and this
            // method returns a vector. Waiting for each answer before the next request keeps the
            // results in the order of the bosses.
            EXPECT_TRUE(answered([&results, boss](auto done) {
                Dungeons::enterDungeonLab(boss, [&results, done](const char* reply) {
                    // The result is stored before done() runs, since done() is what ends the wait.
                    results.push_back(flatbuffers::GetRoot<proto::proto_enterUserDungeonLabReply>(reply)->result());
                    done(reply);
                });
            }));
        }
        return results;
    }
};

// Both calls up to the limit of 2 raise the use count of timer 30 by one. The third leaves it at
// 2.
TEST_F(ContentEntryServerTest, AdvertReportsCountTheDaysAdvertEntriesAndThenAreRefused) {
    seedPlayer(0, 0);
    start();
    UserInfo& info = UserInfo::getInstance();
    for (int count = 1; count <= 2; ++count) {
        ASSERT_TRUE(answered([](auto done) { Timers::finishAds(30, 2, [done](int) { done(nullptr); }); }));
        EXPECT_EQ(info.getTimer(30)->getUseCount(), count);
    }
    // The callback still runs on a refusal, after the refusal's toast.
    ASSERT_TRUE(answered([](auto done) { Timers::finishAds(30, 2, [done](int) { done(nullptr); }); }));
    EXPECT_EQ(info.getTimer(30)->getUseCount(), 2);
    // A single report for three calls shows that the two counted adverts passed without a toast.
    EXPECT_EQ(reports, std::vector<std::string>{"|No adverts left"});
}

// The server leaves a balance of 0 out of its reply; the top bar still shows none left.
TEST_F(ContentEntryServerTest, APaidEntryWithTheLastGemsLeavesThePlayerNone) {
    // With two paid entries the next one costs 100 + 50 x 2 = 200, exactly the balance.
    seedPlayer(200, 2);
    start();
    UserInfo& info = UserInfo::getInstance();
    // The client's state starts equal to the stored row. Starting from 200 gems also makes the 0
    // expected at the end a real change and not a leftover.
    info.setDungeonPaidCount(2);
    info.setGoods(2, 200);
    // Copies the amount the client hands to the top bar into UserInfo, so the check on goods slot
    // 2 sees the balance the client worked out from the reply.
    PacketManager::screens().setReward = [](int, int index, unsigned int amount) {
        UserInfo::getInstance().setGoods(index, amount);
    };
    ASSERT_TRUE(answered([](auto done) { Dungeons::joinDungeonPaid(5, false, done); }));
    EXPECT_EQ(storedGems(), 0u);
    EXPECT_EQ(info.getGoods(2), 0u);
    EXPECT_EQ(info.getDungeonPaidCount(), 3);
}

TEST_F(ContentEntryServerTest, PaidEntriesChargeTheRisingPriceAndAdvertEntriesNeedACountedAdvert) {
    // 250 gems pay for one entry at 200 and leave 50, which is too little for the next. From then
    // on the balance must stay at 50, whether an entry is refused or paid with an advert.
    seedPlayer(250, 2);
    start();
    UserInfo& info = UserInfo::getInstance();
    info.setDungeonPaidCount(2);
    // 100 + 50 x 2 = 200 of the 250 gems.
    ASSERT_TRUE(answered([](auto done) { Dungeons::joinDungeonPaid(5, false, done); }));
    EXPECT_EQ(storedGems(), 50u);
    EXPECT_EQ(info.getDungeonPaidCount(), 3);
    // The next costs 250: refused, and the callback never runs.
    EXPECT_TRUE(neverAnswered([](auto done) { Dungeons::joinDungeonPaid(5, false, done); }));
    // No advert counted yet: refused too.
    EXPECT_TRUE(neverAnswered([](auto done) { Dungeons::joinDungeonPaid(5, true, done); }));
    // The order tells the two refusals apart: the paid entry at 100 + 50 x 3 = 250 lacks gems,
    // while the advert entry is turned down for want of a counted advert.
    EXPECT_EQ(reports, (std::vector<std::string>{"|No gems", "|Refused"}));
    ASSERT_TRUE(answered([](auto done) { Timers::finishAds(30, 2, [done](int) { done(nullptr); }); }));
    ASSERT_TRUE(answered([](auto done) { Dungeons::joinDungeonPaid(5, true, done); }));
    // An advert entry takes no gems, yet it raises the same paid count, from 3 to 4.
    EXPECT_EQ(storedGems(), 50u);
    EXPECT_EQ(info.getDungeonPaidCount(), 4);
}

TEST_F(ContentEntryServerTest, LabEntriesAreFreeThenPaidAndAClosedBossIsRefused) {
    seedPlayer(45, 0);
    start();
    // Free, then 30, then 40 of the 15 left; boss 0 is no lab boss.
    EXPECT_EQ(labResults({3, 3, 3, 0}), (std::vector<int>{127, 127, 2, 50}));
    // Four logged requests for four calls show that the two refusals were the server's answers and
    // that the client did not hold those calls back.
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v0/user/dungeon/lab/enterUserDungeonLab"), 4u);
}

// The pub dungeon's entry replies in order, each with its count, gems and floors (the floor
// number, then its tile numbers).
struct PubEntry {
    // 127 is an entry taken. The tests below meet three refusals: 2 for too few gems, 3 for a
    // stage that is not open and 10 once the free and paid entries are used up.
    int result;
    int entries;
    std::uint32_t gems;
    std::vector<std::vector<int>> floors;
};

// Adds the pub dungeon's tables and a way to move the cleared stage while the server runs. The
// tables are written before start(), the cleared stage after it.
class PubDungeonEntryServerTest : public ContentEntryServerTest {
protected:
    void startWithGems(unsigned int gems) {
        // One row per floor: stage 1 has floors 1 and 2, stages 2 and 3 have one each, and there
        // is no stage 4.
        sample.addFile("piru_pub_dungeon.json",
                       R"([{"idx": 1, "num": 1}, {"idx": 1, "num": 2}, {"idx": 2, "num": 1}, {"idx": 3, "num": 1}])");
        // Here "type" is the stage, "idx" the floor and "num" the tile. Stage 1 thus has tiles 2
        // and 1 on floor 1 and tile 1 on floor 2; the row of type 2 must not show up in its reply.
        sample.addFile("piru_pub_dungeon_info.json",
                       R"([{"type": 1, "idx": 1, "num": 2}, {"type": 1, "idx": 1, "num": 1}, {"type": 1, "idx": 2, "num": 1},)"
                       R"( {"type": 2, "idx": 1, "num": 1}])");
        seedPlayer(gems, 0);
        start();
    }
    // The highest stage cleared, as the player's "pub_dungeon" counters keep it.
    void setClearedStage(int stage) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        // OR REPLACE lets a test set the stage again and again for the same player and counter.
        const std::string sql = "INSERT OR REPLACE INTO player_counters VALUES (123, 'pub_dungeon', 2, " +
                                std::to_string(stage) + ")";
        EXPECT_TRUE(store->run([&sql](sqlite3* db) {
            return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
    }
    // Enters the same stage the given number of times and keeps one record per reply. Callers
    // check the size before they index, because an attempt without a reply adds no record.
    std::vector<PubEntry> enter(int times, int stage = 1) {
        std::vector<PubEntry> entries;
        for (int attempt = 0; attempt < times; ++attempt) {
            EXPECT_TRUE(answered([&entries, stage](auto done) {
                PacketManager::Pub::getEnterUserPubDungeon(stage, [&entries, done](const char* reply) {
                    const auto* body = flatbuffers::GetRoot<proto::proto_enterUserPubDungeonReply>(reply);
                    PubEntry entry{body->result(), body->enter_count(), body->gems(), {}};
                    // FlatBuffers gives a null pointer for a vector the reply leaves out, so a
                    // reply without floors ends as an empty list.
                    if (body->floors() != nullptr)
                        for (const auto* floor : *body->floors()) {
                            std::vector<int> numbers{floor->floor()};
                            if (floor->tiles() != nullptr)
                                for (const auto* tile : *floor->tiles()) numbers.push_back(tile->num());
                            entry.floors.push_back(numbers);
                        }
                    entries.push_back(entry);
                    done(reply);
                });
            }));
        }
        return entries;
    }
};

// One free entry, then two paid ones at 50 and 60 gems.
TEST_F(PubDungeonEntryServerTest, EntriesAreFreeThenChargedThenRefusedAndNameTheStagesFloors) {
    // 115 - 50 = 65 and 65 - 60 = 5. The fourth attempt answers 10 and not 2, so it is the number
    // of entries that stops it, before the gems are looked at.
    startWithGems(115);
    const std::vector<PubEntry> entries = enter(4);
    ASSERT_EQ(entries.size(), 4u);
    // The tiles keep the order of their rows, 2 before 1 on the first floor.
    const std::vector<std::vector<int>> floors{{1, 2, 1}, {2, 1}};
    EXPECT_EQ(std::make_tuple(entries[0].result, entries[0].entries, entries[0].gems, entries[0].floors),
              std::make_tuple(127, 1, 115u, floors));
    EXPECT_EQ(std::make_tuple(entries[1].result, entries[1].entries, entries[1].gems), std::make_tuple(127, 2, 65u));
    EXPECT_EQ(std::make_tuple(entries[2].result, entries[2].entries, entries[2].gems), std::make_tuple(127, 3, 5u));
    EXPECT_EQ(entries[3].result, 10);
    EXPECT_TRUE(entries[3].floors.empty());
    EXPECT_EQ(storedGems(), 5u);
}

// A stage opens once every stage before it is cleared; a forged later stage, 0 or one past the
// tables' last is refused and costs no entry.
TEST_F(PubDungeonEntryServerTest, OnlyAStageWhosePredecessorsAreClearedIsEntered) {
    struct Case {
        int cleared;
        int stage;
        int result;
    };
    // {1, 3, 3} skips the uncleared stage 2, and {5, 4, 3} asks for a stage past the tables
    // however much is cleared. Three cases are taken, which uses up the one free and two paid
    // entries; a fourth taken case would answer 10.
    const Case cases[] = {{0, 1, 127}, {0, 2, 3}, {0, 0, 3}, {1, 2, 127}, {1, 3, 3}, {5, 3, 127}, {5, 4, 3}};
    startWithGems(1000);
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cleared " << c.cleared << ", stage " << c.stage);
        setClearedStage(c.cleared);
        const std::vector<PubEntry> entries = enter(1, c.stage);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].result, c.result);
        // The count goes up by one per taken case only, so a refusal in between that cost an entry
        // would break the next comparison.
        if (c.result == 127) { EXPECT_EQ(entries[0].entries, ++made); }
    }
}

TEST_F(PubDungeonEntryServerTest, APaidEntryBeyondTheGemsHeldIsRefusedAndChargesNothing) {
    // The free entry leaves 55, the first paid one takes 50, and the remaining 5 do not cover the
    // next price of 60.
    startWithGems(55);
    const std::vector<PubEntry> entries = enter(3);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(std::make_tuple(entries[1].result, entries[1].gems), std::make_tuple(127, 5u));
    EXPECT_EQ(entries[2].result, 2);
    EXPECT_EQ(storedGems(), 5u);
}

}  // namespace
