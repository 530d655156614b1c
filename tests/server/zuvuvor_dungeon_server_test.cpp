// The creature dungeon's clears against the local server: only a stage up to the next one to play
// opens, the day's entries are free up to the setting and then cost gems at a rising price, and a
// new day starts the count again.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Contents = PacketManager::ZuvuvorTribe;

// Unix time in seconds and a multiple of 86400, so it is midnight in UTC.
constexpr std::int64_t kDayStart = 1799020800;

class ZuvuvorDungeonServerTest : public MessageServerFixture {
protected:
    // Two entries a day are free, the first paid one costs 50 gems and each further one 10 more.
    // The client gets the same free count and the same three stages as the server's files. Floor 3
    // has no reward.
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("setting.json", R"([{"idx": "zuvuvor_dungeon_respawn_count", "value": 2},
            {"idx": "zuvuvor_dungeon_respawn_gem", "value": 50}, {"idx": "zuvuvor_dungeon_respawn_increment", "value": 10}])");
        sample.addFile("zuvuvor_dungeon.json", R"([{"idx": 1, "num": 1, "reward1_type": 1, "reward1_idx": 1, "reward1_count": 500},
            {"idx": 1, "num": 2, "reward1_type": 1, "reward1_idx": 1, "reward1_count": 600},
            {"idx": 1, "num": 3}])");
        for (int floor = 1; floor <= 3; ++floor) {
            auto* stage = new InfoDungeonZuvuvor();
            stage->setIdx(1);
            stage->setStageNum(floor);
            GameManager::getInstance().dungeons().zuvuvorDungeonList.adopt(stage);
        }
        GameManager::SetSettingValue(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT, 2);
        // The function reads the member on each call, so a test moves the server to another day
        // just by changing it.
        clock = [this] { return now; };
    }
    // The cleared stages, the day's counts and the setting are held in shared objects, so they are
    // emptied for the next test.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.clearZuvuvorDungeonStageCleared();
        user.setZuvuvorClearStage(0);
        user.setZuvuvorDungeonFreeUsed(0);
        user.setZuvuvorDungeonPaidUsed(0);
        GameManager::SetSettingValue(E_SETTING::ZUVUVOR_DUNGEON_RESPAWN_COUNT, 0);
        MessageServerFixture::TearDown();
    }
    // Gives player 123 the gems a test needs. All tests call it before start(), and the store
    // handle is closed again when it returns.
    void seedPlayer(unsigned gems) {
        char sql[256];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO player_resources VALUES (123, 77, 0, %u, 4, 10, 100, 0, 100, 0, 0, 30, 20, 0, 0, 0, 0, 0)",
                      gems);
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([&sql](sqlite3* db) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }));
    }

    // The values of -1 mark a reply that never came, as a refusal already uses 0 and 2 as results.
    struct Clear {
        int result = -1;
        int gems = -1;
        int entries = -1;
        std::vector<int> cleared;
        std::size_t rewards = 0;
    };
    Clear clear(int chapter, int floor) {
        Clear got;
        // The reply is copied field by field inside the callback, and done comes last so that the
        // wait cannot end before the copy is complete. An absent list of cleared stages leaves the
        // vector empty, and absent rewards count as 0.
        EXPECT_TRUE(answered([&](auto done) {
            Contents::clearZuvuvorDungeon(chapter, floor, [&got, done](const char* body) {
                const auto* reply = flatbuffers::GetRoot<proto::proto_clearDungeonZuvuvorReply>(body);
                got.result = reply->result();
                got.gems = reply->gems();
                got.entries = reply->entries_used();
                if (reply->cleared() != nullptr) got.cleared.assign(reply->cleared()->begin(), reply->cleared()->end());
                got.rewards = reply->rewards() != nullptr ? reply->rewards()->size() : 0u;
                done(body);
            });
        }));
        return got;
    }

    // One hour into the day, so that entries made without moving the clock fall on the same day.
    std::int64_t now = kDayStart + 3600;
};

// With no gems only the two free entries can succeed, and the test uses both. The two refusals
// before them must therefore cost nothing, which the count of 1 after the first win confirms.
TEST_F(ZuvuvorDungeonServerTest, OnlyTheStagesUpToTheNextToPlayOpen) {
    seedPlayer(0);
    start();
    const Clear locked = clear(1, 2);
    EXPECT_EQ(locked.result, 0) << "floor 2 before floor 1 is won";
    EXPECT_TRUE(locked.cleared.empty());
    EXPECT_EQ(locked.rewards, 0u);
    EXPECT_EQ(clear(9, 9).result, 0) << "a stage the tables lack";

    const Clear first = clear(1, 1);
    EXPECT_EQ(first.result, 127);
    EXPECT_EQ(first.cleared, (std::vector<int>{1, 1}));
    EXPECT_EQ(first.entries, 1);
    EXPECT_EQ(first.rewards, 1u);
    EXPECT_EQ(clear(1, 2).result, 127) << "the next stage is open now";
}

// Of 65 gems the third entry takes 50 and leaves 15, which is short of the 60 for the fourth. That
// refusal changes neither the gems nor the count of 3.
TEST_F(ZuvuvorDungeonServerTest, EntriesPastTheFreeOnesCostRisingGemsAndANewDayStartsAgain) {
    seedPlayer(65);
    start();
    EXPECT_EQ(clear(1, 1).entries, 1);
    EXPECT_EQ(clear(1, 1).gems, 65) << "the second entry is still free";
    const Clear paid = clear(1, 1);
    EXPECT_EQ(paid.result, 127);
    EXPECT_EQ(paid.gems, 15) << "the first paid entry costs 50";
    EXPECT_EQ(paid.entries, 3);
    const Clear short_ = clear(1, 1);
    EXPECT_EQ(short_.result, 2) << "the next costs 60";
    EXPECT_EQ(short_.gems, 15);
    EXPECT_EQ(short_.entries, 3);
    EXPECT_TRUE(short_.cleared.empty());

    ASSERT_TRUE(answered([](auto done) { Contents::readZuvuvorDungeonInfo(done); }));
    // The three entries are split at the free count of 2, which leaves one paid; the refused
    // fourth is in neither number.
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorDungeonFreeUsed(), 2);
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorDungeonPaidUsed(), 1);

    // One day in seconds. The read that follows shows the count back at 0 before anything is
    // entered on the new day.
    now += 86400;
    ASSERT_TRUE(answered([](auto done) { Contents::readZuvuvorDungeonInfo(done); }));
    EXPECT_EQ(UserInfo::getInstance().getZuvuvorDungeonFreeUsed(), 0);
    EXPECT_EQ(clear(1, 1).entries, 1) << "free again on a new day";
}

// The start stages are written before the server starts. The player has no gems, so the clears of
// floors 2 and 3 use up the two free entries, and holding floor 1 from the start must not have
// used one.
TEST_F(ZuvuvorDungeonServerTest, ANewPlayerHoldsTheStartStagesOnceFromTheFirstRead) {
    sample.addFile("start_zuvuvor_stage.json", R"([{"chapter": 1, "floor": 1}, {"chapter": 1, "floor": 11}])");
    seedPlayer(0);
    start();
    ASSERT_TRUE(answered([](auto done) { Contents::readZuvuvorDungeonInfo(done); }));
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getZuvuvorClearStage(), 1) << "a floor past ten names no stage";
    EXPECT_EQ(clear(1, 2).result, 127) << "the stage after the start one is open";
    EXPECT_EQ(clear(1, 3).result, 127);
    // A second read must not put the player back to the start stage: the highest stage is now 3,
    // from the clears in between.
    ASSERT_TRUE(answered([](auto done) { Contents::readZuvuvorDungeonInfo(done); }));
    EXPECT_EQ(user.getZuvuvorClearStage(), 3) << "the later clears stand beside the start stage";
}

}  // namespace
