// The relic defence's read and sweep against the local server, and its sweep ticket: the weekday
// floors opened by won battles, today's weekday by the server's clock, the free and gem sweeps,
// and the refusals.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content_clears_generated.h"
#include "dungeon_defence_generated.h"
#include "dungeon_entries_generated.h"
#include "timers_generated.h"
#include "net/messages/packet_manager_content_clears.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Dungeons = PacketManager::Dungeons;

// 2027-01-04 00:00 UTC, a Monday.
constexpr std::int64_t kMonday = 1799020800;

// Each test moves the server's day by changing "now". The helpers turn the client's asynchronous
// calls into plain return values by pumping the main thread until a callback has run, and read or
// edit the player store directly with SQL.
class RelicDefenceServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Two sweeps a day are free. The first paid one then costs 100 gems and the next 100 + 50
        // = 150.
        sample.addFile("setting.json", R"([{"idx": "def_dungeon_respawn_count", "value": 2},
            {"idx": "def_dungeon_respawn_gem", "value": 100}, {"idx": "def_dungeon_respawn_increment", "value": 50}])");
        sample.addFile("dungeon_defense.json", R"([{"idx": 1, "r_type1": 1, "r_idx1": 1, "r_cnt1": 300},
            {"idx": 2, "r_type1": 1, "r_idx1": 1, "r_cnt1": 500, "r_type2": 3, "r_idx2": 1107, "r_cnt2": 1}])");
        // The lambda reads "now" at each call, so a test can change the day after start() without
        // a restart.
        clock = [this] { return now; };
    }
    // The values go in by column position, so they must follow the table's column order. 123 is
    // the user index that the queries below look for, and the gems land in "ruby".
    void seedPlayer(unsigned gems) {
        char sql[256];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO player_resources VALUES (123, 77, 0, %u, 4, 10, 100, 0, 100, 0, 0, 30, 20, 0, 0, 0, 0, 0)",
                      gems);
        exec(sql);
    }
    // Opens its own store for each call. A failed ASSERT leaves this helper, not the test that
    // called it.
    void exec(const char* sql) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([&sql](sqlite3* db) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }
    struct Read {
        std::vector<int> floors;
        // The counts and weekday start at -1, so an unanswered read cannot pass for a real zero.
        int freeCount = -1;
        int paidCount = -1;
        int weekday = -1;
    };
    Read read() {
        Read got;
        bool called = false;
        Dungeons::readDungeonDefense([&](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_readDungeonDefenceReply>(body);
            if (reply->floors() != nullptr)
                for (std::int32_t floor : *reply->floors()) got.floors.push_back(floor);
            got = {got.floors, reply->free_count(), reply->paid_count(), reply->weekday()};
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return got;
    }
    // Returns the reply's result code, or -1 when the failure callback ran. In these tests 127 is
    // a sweep made, 7 a floor not won, 106 another weekday than today and 2 too few gems.
    int sweep(unsigned weekday, unsigned floor, std::size_t* rewards = nullptr) {
        int result = -1;
        bool called = false;
        Dungeons::clearDungeonDefenceNow(
            weekday, floor,
            [&](const char* body) {
                const auto* reply = flatbuffers::GetRoot<proto::proto_clearDungeonDefenceReply>(body);
                result = reply->result();
                // A reply without a reward list counts as zero rewards.
                if (rewards != nullptr) *rewards = reply->rewards() != nullptr ? reply->rewards()->size() : 0u;
                called = true;
            },
            [&] { called = true; });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return result;
    }
    // A won battle on the weekday's floor, as the battle reports it.
    void win(unsigned weekday, unsigned floor) {
        bool called = false;
        PacketManager::ContentClears::clearDungeonDefense(weekday, floor, true, [&](const char*) { called = true; });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
    }
    // Returns the first column of the first row, or -1 when the query fails or finds no row, which
    // keeps a missing row apart from a stored 0.
    std::int64_t storedValue(const char* sql) {
        std::int64_t value = -1;
        openStore()->run([&](sqlite3* db) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
            if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
            return true;
        });
        return value;
    }

    // Monday, 01:00 UTC.
    std::int64_t now = kMonday + 3600;
};

TEST_F(RelicDefenceServerTest, TheReadListsEachWeekdaysNextFloorSundayFirstAndTodaysWeekday) {
    // The battles past the day's free entries are paid for.
    seedPlayer(1000);
    start();
    Read fresh = read();
    EXPECT_EQ(fresh.floors, (std::vector<int>(7, 1)));
    // The reply counts weekdays from Monday as 0, while win() and sweep() take Monday as 1.
    EXPECT_EQ(fresh.weekday, 0);
    win(1, 1);
    win(1, 2);
    win(2, 1);
    win(1, 1);  // a lower floor again changes nothing
    Read after = read();
    // The list ends with Tuesday and Monday. Monday won floors 1 and 2, so its next is 3; Tuesday
    // won floor 1, so its next is 2; the other days stay at 1.
    EXPECT_EQ(after.floors, (std::vector<int>{1, 1, 1, 1, 1, 2, 3}));
    now = kMonday + 6 * 86400;
    EXPECT_EQ(read().weekday, 6) << "Sunday";
}

TEST_F(RelicDefenceServerTest, SweepsAreFreeThenPricedAndOnlyForAFloorWonToday) {
    seedPlayer(120);
    start();
    EXPECT_EQ(sweep(1, 1), 7) << "nothing won yet";
    win(1, 1);
    win(1, 2);
    // The won battles used the day's two free entries, which the sweeps share: a new day's counts.
    exec("DELETE FROM dungeon_counts");
    EXPECT_EQ(sweep(2, 1), 106) << "Tuesday is not today";
    EXPECT_EQ(sweep(1, 3), 7) << "floor 3 is not won";
    std::size_t rewards = 0;
    EXPECT_EQ(sweep(1, 2, &rewards), 127);
    // Floor 2's row in the table has two rewards, where floor 1's has one.
    EXPECT_EQ(rewards, 2u);
    EXPECT_EQ(sweep(1, 2), 127);
    EXPECT_EQ(read().freeCount, 2);
    EXPECT_EQ(sweep(1, 2), 127) << "the first paid sweep costs 100";
    // 120 gems less the first price of 100 leaves 20, too few for the next price of 150.
    EXPECT_EQ(storedValue("SELECT ruby FROM player_resources WHERE user_index = 123"), 20);
    EXPECT_EQ(sweep(1, 2), 2) << "the next costs 150";
    // The refused sweep must change neither the counts nor the gems.
    const Read counts = read();
    EXPECT_EQ(counts.freeCount, 2);
    EXPECT_EQ(counts.paidCount, 1);
    EXPECT_EQ(storedValue("SELECT ruby FROM player_resources WHERE user_index = 123"), 20);
}

TEST_F(RelicDefenceServerTest, TheRelicTicketGivesTheFreeSweepsBackOnlyWhenHeld) {
    seedPlayer(0);
    // Both free sweeps are used and one paid sweep is made; 3 is the content number the queries
    // below select.
    exec("INSERT INTO dungeon_counts VALUES (123, 3, 2, 1)");
    start();
    bool used = false;
    PacketManager::Timers::sendUseTicket(1107, [&used](const char*) { used = true; });
    // The refusal arrives as a report and not through the callback, so the wait is on "reports".
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !reports.empty(); }));
    EXPECT_FALSE(used) << "no ticket held";
    EXPECT_EQ(storedValue("SELECT free_used FROM dungeon_counts WHERE user_index = 123 AND content = 3"), 2);
    exec("INSERT INTO items VALUES (123, 3, 1107, 1)");
    ASSERT_TRUE(answered([](auto done) { PacketManager::Timers::sendUseTicket(1107, done); }));
    EXPECT_EQ(storedValue("SELECT free_used FROM dungeon_counts WHERE user_index = 123 AND content = 3"), 0);
    // The ticket clears the free count alone. The paid count stays, so the next paid sweep keeps
    // its raised price.
    EXPECT_EQ(storedValue("SELECT paid_made FROM dungeon_counts WHERE user_index = 123 AND content = 3"), 1);
    // The used ticket's row stays with a count of 0; a deleted row would read as -1.
    EXPECT_EQ(storedValue("SELECT count FROM items WHERE user_index = 123 AND item_index = 1107"), 0);
}

}  // namespace
