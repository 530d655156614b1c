// The dungeons a new player starts with, from the server's "start_dungeon" rows: written once,
// ahead of the first dungeon list read, damaged rows left out.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <utility>
#include <vector>

#include "dungeon_entries_generated.h"
#include "net/messages/packet_manager_dungeons.h"
#include "server/message_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Dungeons = PacketManager::Dungeons;

class StartDungeonServerTest : public MessageServerFixture {};

TEST_F(StartDungeonServerTest, ANewPlayerHoldsTheStartDungeonsOnceFromTheFirstListRead) {
    // The rows go in before the server starts. The second differs from the good first row only in
    // its dungeon index of 0; the third has a usable index but 999 floors.
    sample.addFile("start_dungeon.json", R"([{"dungeon": 110, "state": 0, "cleared": 1, "floors": 2},
        {"dungeon": 0, "state": 0, "cleared": 1, "floors": 2}, {"dungeon": 7, "state": 0, "cleared": 0, "floors": 999}])");
    std::unique_ptr<PlayerStore> store = openStore();
    ASSERT_TRUE(store->run([](sqlite3* db) {
        return sqlite3_exec(db,
                            "INSERT INTO player_resources VALUES (123, 77, 0, 0, 4, 10, 100, 0, 100, 0, 0, 30, 20, 0, 0,"
                            " 0, 0, 0)",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    }));
    store.reset();
    start();
    // Reads the list through the client and returns (dungeon index, cleared) pairs. It is called
    // twice, before and after the table is emptied, so both reads take the same path.
    const auto list = [] {
        std::vector<std::pair<int, bool>> entries;
        bool called = false;
        Dungeons::readDungeonList([&](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_readDungeonReply>(body);
            // A list left out of the reply reads as null and gives no entries, just like an empty
            // one.
            if (reply->dungeons() != nullptr)
                for (const proto::proto_dungeonEntry* entry : *reply->dungeons())
                    entries.emplace_back(entry->dungeon_index(), entry->cleared());
            // Set last, so the wait ends with the entries already copied out of the reply body.
            called = true;
        });
        support::pumpMainThreadUntil([&called] { return called; });
        return entries;
    };
    EXPECT_EQ(list(), (std::vector<std::pair<int, bool>>{{110, true}})) << "the damaged rows are skipped";
    // With the rows gone, a second hand-out would bring dungeon 110 back into the next read.
    openStore()->run([](sqlite3* db) {
        return sqlite3_exec(db, "DELETE FROM dungeon_entries", nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    EXPECT_TRUE(list().empty()) << "given once";
}

}  // namespace
