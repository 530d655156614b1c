#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "net/messages/packet_manager_dungeon_runs.h"
#include "net/messages/packet_manager_dungeons.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"

namespace {

// The tower floor's clear and the lab run's reports against the local server's player store.
class DungeonRunServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("dungeon_tower_stage.json", R"([
            {"level": 1, "order": 1, "type": 1, "stage_idx": 101, "limit_time": 120,
             "reward_type1": 3, "reward_idx1": 0, "reward_value1": 1000},
            {"level": 1, "order": 2, "type": 2, "stage_idx": 102, "limit_time": 120}])");
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setDungeonTowerFloor(0);
        user.setDungeonTowerLevel(0);
        MessageServerFixture::TearDown();
    }
    PacketManager::DungeonRuns::TowerReply clear(std::uint32_t floor, bool success, std::uint32_t level = 1) {
        PacketManager::DungeonRuns::TowerReply got;
        EXPECT_TRUE(answered([&](auto done) {
            PacketManager::DungeonRuns::clearDungeonTower(level, floor, 0, success, [&, done](const auto& reply) {
                got = reply;
                done("");
            });
        }));
        return got;
    }
    // The tower popup's level choice, which starts the level at its floor 1.
    void selectLevel(int level) {
        EXPECT_TRUE(answered([level](auto done) { PacketManager::Dungeons::readDungeonTowerSelectLevel(level, done); }));
    }
    PacketManager::DungeonRuns::LabReply finish(std::uint32_t stage, std::uint32_t timeMs) {
        PacketManager::DungeonRuns::LabReply got;
        EXPECT_TRUE(answered([&](auto done) {
            PacketManager::DungeonRuns::finishUserDungeonLab(2, stage, timeMs, [&, done](const auto& reply) {
                got = reply;
                done("");
            });
        }));
        return got;
    }
};

TEST_F(DungeonRunServerTest, AClearedFloorPaysItsRewardsAndRaisesTheStoredFloor) {
    start();
    selectLevel(1);
    const auto failed = clear(1, false);
    EXPECT_TRUE(failed.answered);
    EXPECT_EQ(failed.result, 74);

    const auto cleared = clear(1, true);
    EXPECT_EQ(cleared.result, 127);
    ASSERT_EQ(cleared.rewards.size(), 1u);
    EXPECT_EQ(cleared.rewards[0].type, 3);
    EXPECT_EQ(cleared.rewards[0].count, 1000);

    // The tower read gives the floor the store now keeps.
    EXPECT_TRUE(answered([](auto done) { PacketManager::Dungeons::readDungeonTower(done); }));
    EXPECT_EQ(UserInfo::getInstance().getDungeonTowerFloor(), 2);
    EXPECT_EQ(UserInfo::getInstance().getDungeonTowerLevel(), 1);
    EXPECT_TRUE(reports.empty());
}

// A clear names the level and floor the client could forge: only the chosen level's floor the
// player stands on pays and rises; any other is answered with 10 (the game reads the tower again)
// and changes nothing.
TEST_F(DungeonRunServerTest, AClearOfAFloorThePlayerDoesNotStandOnIsRefused) {
    start();
    struct Case {
        const char* what;
        std::uint32_t level;
        std::uint32_t floor;
    };
    const auto refusedLeavesTheFloor = [this](const Case& c, std::int32_t floorKept) {
        SCOPED_TRACE(c.what);
        const auto reply = clear(c.floor, true, c.level);
        EXPECT_EQ(reply.result, 10);
        EXPECT_TRUE(reply.rewards.empty());
        EXPECT_TRUE(answered([](auto done) { PacketManager::Dungeons::readDungeonTower(done); }));
        EXPECT_EQ(UserInfo::getInstance().getDungeonTowerFloor(), floorKept);
    };
    refusedLeavesTheFloor({"no level chosen", 1, 1}, 0);
    selectLevel(1);
    for (const Case& c : {Case{"another level", 2, 1}, Case{"a floor above", 1, 2}})
        refusedLeavesTheFloor(c, 1);
    EXPECT_EQ(clear(1, true).result, 127);
    EXPECT_EQ(clear(2, true).result, 127);
    refusedLeavesTheFloor({"past the top floor", 1, 3}, 3);
}

TEST_F(DungeonRunServerTest, TheLabKeepsEachBossesBestRun) {
    start();
    const struct {
        std::uint32_t stage;
        std::uint32_t timeMs;
        std::int32_t bestStage;
        std::uint32_t bestMs;
    } runs[] = {
        {2, 150000, 2, 150000},  // the first run is the best
        {2, 160000, 2, 150000},  // slower on the same stage
        {2, 140000, 2, 140000},  // faster on the same stage
        {1, 50000, 2, 140000},   // a lower stage
        {3, 250000, 3, 250000},  // a higher stage, however slow
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.timeMs);
        const auto reply = finish(run.stage, run.timeMs);
        EXPECT_EQ(reply.result, 127);
        EXPECT_EQ(reply.bestStage, run.bestStage);
        EXPECT_EQ(reply.bestTimeMs, run.bestMs);
    }
    bool reported = false;
    EXPECT_TRUE(answered([&](auto done) {
        PacketManager::DungeonRuns::finishDungeonLabTestMode(2, 1, 1000, [&reported, done] {
            reported = true;
            done("");
        });
    }));
    EXPECT_TRUE(reported);
}

}  // namespace
