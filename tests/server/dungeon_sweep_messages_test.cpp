// The world-map dungeon sweep and its ticket against the local server: free sweeps, the gem price,
// the advert sweep's counted advert, the cleared dungeon and the ticket taken from the items.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "dungeon_entries_generated.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Dungeons = PacketManager::Dungeons;

class DungeonSweepServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("setting.json", R"([{"idx": "boss_respawn_count", "value": 3},
            {"idx": "boss_respawn_gem", "value": 50}, {"idx": "boss_respawn_gem_increment", "value": 25},
            {"idx": "ad_free_enter", "value": 2}])");
        sample.addFile("dungeon.json", R"([{"idx": 110, "num": 1, "exp": 15, "d_type1": 1, "d_idx1": 1, "d_cnt1": 5,
            "d_type2": 3, "d_idx2": 1103, "d_cnt2": 1}, {"idx": 110, "num": 2, "exp": 25, "d_type1": 1, "d_idx1": 1,
            "d_cnt1": 10}])");
    }
    // The player with these gems, free and paid sweeps, and dungeon 110 cleared or not.
    void seedPlayer(unsigned gems, int freeCount, int paidCount, bool cleared) {
        char sql[512];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO player_resources VALUES (123, 77, 0, %u, 4, 10, 100, 0, 100, 0, 0, 30, 20, 0, %d, %d, 0, 0);"
                      "INSERT INTO dungeon_entries VALUES (123, 110, 0, %d, x'00')",
                      gems, freeCount, paidCount, cleared ? 1 : 0);
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([&sql](sqlite3* db) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }
    // The sweep's reply as the client reads it.
    struct Swept {
        int result = -1;
        int gold = 0;
        int gems = 0;
        int paid = 0;
        int exp = 0;
        int level = 0;
        int accountExp = 0;
        std::size_t rewards = 0;
    };
    Swept sweep(bool byAd) {
        Swept swept;
        bool called = false;
        Dungeons::clearAllDungeon(110, byAd, [&](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_clearAllDungeonReply>(body);
            swept = {reply->result(), reply->gold(), reply->gems(), reply->paid_count(), reply->exp(),
                     reply->account() != nullptr ? reply->account()->level() : 0,
                     reply->account() != nullptr ? reply->account()->exp() : 0,
                     reply->rewards() != nullptr ? reply->rewards()->size() : 0u};
            called = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return swept;
    }
    std::int64_t storedValue(const char* sql) {
        std::int64_t value = -1;
        std::unique_ptr<PlayerStore> store = openStore();
        store->run([&](sqlite3* db) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
            if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
            return true;
        });
        return value;
    }
};

TEST_F(DungeonSweepServerTest, FreeSweepsPayTheFloorsThenGemsAreChargedByThePaidCount) {
    seedPlayer(99, 2, 2, true);
    start();
    Swept free = sweep(false);
    EXPECT_EQ(free.result, 127);
    EXPECT_EQ(free.gold, 15);
    EXPECT_EQ(free.exp, 40);
    EXPECT_EQ(free.level, 4);
    EXPECT_EQ(free.accountExp, 50);
    EXPECT_EQ(free.rewards, 1u);
    EXPECT_EQ(free.gems, 99);
    EXPECT_EQ(storedValue("SELECT dungeon_free_count FROM player_resources WHERE user_index = 123"), 3);
    EXPECT_EQ(storedValue("SELECT gold FROM player_resources WHERE user_index = 123"), 15);

    Swept shortOfGems = sweep(false);
    EXPECT_EQ(shortOfGems.result, 2) << "50 + 25 × 2 = 100 gems";
    EXPECT_EQ(storedValue("SELECT dungeon_paid_count FROM player_resources WHERE user_index = 123"), 2);
    EXPECT_EQ(storedValue("SELECT ruby FROM player_resources WHERE user_index = 123"), 99);

    openStore()->run([](sqlite3* db) {
        return sqlite3_exec(db, "UPDATE player_resources SET ruby = 100", nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    Swept paid = sweep(false);
    EXPECT_EQ(paid.result, 127);
    EXPECT_EQ(paid.gems, 0);
    EXPECT_EQ(paid.paid, 3);
}

TEST_F(DungeonSweepServerTest, AnUnclearedDungeonOrAnAdvertNotCountedIsRefused) {
    seedPlayer(500, 0, 0, false);
    start();
    EXPECT_EQ(sweep(false).result, 3);
    std::unique_ptr<PlayerStore> store = openStore();
    store->run([](sqlite3* db) {
        return sqlite3_exec(db, "UPDATE dungeon_entries SET cleared = 1", nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    EXPECT_EQ(sweep(true).result, 21) << "no advert counted";
    store->run([](sqlite3* db) {
        return sqlite3_exec(db, "INSERT INTO timers VALUES (123, 30, 1, 0, 0)", nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    EXPECT_EQ(sweep(true).result, 127);
    EXPECT_EQ(sweep(true).result, 21) << "one counted advert pays for one sweep";
    EXPECT_EQ(storedValue("SELECT dungeon_free_count FROM player_resources WHERE user_index = 123"), 0);
}

TEST_F(DungeonSweepServerTest, TheSweepTicketIsTakenFromTheItemsAndGivesTheFreeSweepsBack) {
    seedPlayer(0, 3, 0, true);
    start();
    bool used = false;
    PacketManager::Timers::sendUseTicket(1103, [&used](const char*) { used = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !reports.empty(); }));
    EXPECT_FALSE(used) << "no ticket held";
    std::unique_ptr<PlayerStore> store = openStore();
    store->run([](sqlite3* db) {
        return sqlite3_exec(db, "INSERT INTO items VALUES (123, 3, 1103, 1)", nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    ASSERT_TRUE(answered([](auto done) { PacketManager::Timers::sendUseTicket(1103, done); }));
    EXPECT_EQ(storedValue("SELECT count FROM items WHERE user_index = 123 AND item_index = 1103"), 0);
    EXPECT_EQ(storedValue("SELECT dungeon_free_count FROM player_resources WHERE user_index = 123"), 0);
}

// An item that is no sweep ticket, held or not, is refused: the alert shows, the callback never
// runs, and the item keeps its count.
TEST_F(DungeonSweepServerTest, AnItemThatIsNoTicketIsRefusedAndLeftWhereItIs) {
    seedPlayer(0, 3, 0, true);
    std::unique_ptr<PlayerStore> store = openStore();
    store->run([](sqlite3* db) {
        return sqlite3_exec(db, "INSERT INTO items VALUES (123, 3, 402, 2)", nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    store.reset();
    start();
    for (const unsigned item : {402u, 1108u, 0u}) {
        SCOPED_TRACE(item);
        reports.clear();
        bool used = false;
        PacketManager::Timers::sendUseTicket(item, [&used](const char*) { used = true; });
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !reports.empty(); }));
        EXPECT_FALSE(used);
    }
    EXPECT_EQ(storedValue("SELECT count FROM items WHERE user_index = 123 AND item_index = 402"), 2);
    EXPECT_EQ(storedValue("SELECT dungeon_free_count FROM player_resources WHERE user_index = 123"), 3);
}

}  // namespace
