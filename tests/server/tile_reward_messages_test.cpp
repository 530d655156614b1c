#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/packet_manager_tile_rewards.h"
#include "server/message_server_fixture.h"
#include "collection_store.h"
#include "quest_progress.h"
#include "tile_reward_routes.h"

namespace {

using TileRewards = PacketManager::TileRewards;

// The tile rewards against the local server: a kill is worth the first world field's drop
// (12 gold, 30 experience) times its kind's weight, and levels take 100, 400 and 900.
class TileRewardServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("worldmap.json", R"([{"x": 4, "y": 7, "f_type": 2, "d_gold": 0, "d_exp": 0},
                                             {"x": 3, "y": 7, "f_type": 1, "d_gold": 12, "d_exp": 30}])");
        sample.addFile("account.json", R"([{"level": 1, "exp": 100}, {"level": 2, "exp": 400},
                                            {"level": 3, "exp": 900}])");
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([](sqlite3* db) {
            return sqlite3_exec(db,
                                "INSERT INTO player_resources VALUES (123, 77, 500, 400, 1, 0, 100, 0, 100, 0, 0, 30, "
                                "20, 0, 2, 1, 0, 0)",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
    }

    TileRewards::Reply listed(const std::vector<std::uint8_t>& kinds) {
        TileRewards::Reply got;
        EXPECT_TRUE(answered([&](auto done) {
            TileRewards::acquireTileRewardList(kinds, 1'900'000'000u, [&got, done](const TileRewards::Reply& reply) {
                got = reply;
                done("");
            });
        }));
        return got;
    }

    std::uint32_t storedGold() {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).gold(kUser);
    }
};

TEST_F(TileRewardServerTest, KillsArePricedByKindAndRaiseTheAccount) {
    start();
    const TileRewards::Reply list = listed({0, 0, 4});
    EXPECT_EQ(list.gold, 48);
    EXPECT_EQ(list.accountLevel, 2);
    EXPECT_EQ(list.accountExp, 20);
    EXPECT_TRUE(list.rewards.empty());

    TileRewards::Reply single;
    ASSERT_TRUE(answered([&](auto done) {
        TileRewards::acquireTileReward(2, [&single, done](const TileRewards::Reply& reply) {
            single = reply;
            done("");
        });
    }));
    EXPECT_EQ(single.unitType, 2);
    EXPECT_EQ(single.gold, 60);
    EXPECT_EQ(single.accountLevel, 2);
    EXPECT_EQ(single.accountExp, 170);
    EXPECT_EQ(storedGold(), 500u + 48u + 60u);
}

// The server pays the kill achievement from the same count the device shows, so a reached step
// can be claimed; the kills add to what the player had.
TEST_F(TileRewardServerTest, KillsCountTowardTheKillAchievement) {
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(quest_progress::store(*store, kUser, quest_progress::kAchievementFamily,
                                          quest_progress::kKillAchievement, {2, 7}));
    }
    start();
    listed({0, 0, 4});
    ASSERT_TRUE(answered([](auto done) { TileRewards::acquireTileReward(2, [done](const TileRewards::Reply&) { done(""); }); }));
    std::unique_ptr<PlayerStore> store = openStore();
    const quest_progress::Stored kills =
        quest_progress::find(*store, kUser, quest_progress::kAchievementFamily, quest_progress::kKillAchievement);
    EXPECT_EQ(kills.step, 2);
    EXPECT_EQ(kills.count, 7 + 3 + 1);
}

TEST_F(TileRewardServerTest, OneRequestPaysForAtMostItsBoundOfKills) {
    start();
    const TileRewards::Reply list = listed(std::vector<std::uint8_t>(200, 0));
    EXPECT_EQ(list.gold, static_cast<int>(12 * TileRewardRoutes::kMaxRewardedKills));
}

}  // namespace
