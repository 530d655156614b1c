// The tower's level choice and daily clear reward against the local server: the read answers what
// the store keeps, a level above the player's highest is refused, and the finished level's reward
// is paid free, then for a spent tower ticket, then for gems, until none is left.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>

#include "collection_store.h"
#include "counter_store.h"
#include "dungeon_entries_generated.h"
#include "net/messages/packet_manager_dungeon_runs.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Dungeons = PacketManager::Dungeons;
// The item index that the ticket step puts into the store, spends through sendUseTicket and looks
// up again afterwards.
constexpr int kTicket = 1106;

// Supplies a one-level tower and turns each callback request into a call that returns plain
// values. The tests call start() themselves, after whatever they seed first.
class TowerLevelServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // These counts fix the order of claims in a day: one free, then one for 100 gems. With a
        // gem count of 1, the increment of 50 never comes into a price here.
        sample.addFile("setting.json", R"([{"idx": "tower_clear_free_count", "value": 1},
            {"idx": "tower_clear_gem_count", "value": 1}, {"idx": "tower_clear_gem", "value": 100},
            {"idx": "tower_clear_gem_increment", "value": 50}])");
        // Level 1 has two floors, so a stored floor of 2 means the last one is still to be won,
        // and 3 means the level is finished.
        sample.addFile("dungeon_tower_stage.json", R"([
            {"level": 1, "order": 1, "type": 1, "stage_idx": 101, "limit_time": 120},
            {"level": 1, "order": 2, "type": 2, "stage_idx": 102, "limit_time": 120}])");
        sample.addFile("dungeon_tower_level.json", R"([
            {"level": 1, "reward_type1": 1, "reward_idx1": 1, "reward_value1": 500}])");
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // UserInfo is a singleton that outlives the test, so the tower values go back to 0 or the
        // next test would start from them.
        user.setDungeonTowerMaxLevel(0);
        user.setDungeonTowerFloor(0);
        user.setDungeonTowerLevel(0);
        user.setDungeonTowerFreeClear(0);
        user.setDungeonTowerPaidClear(0);
        MessageServerFixture::TearDown();
    }

    void read() { EXPECT_TRUE(answered([](auto done) { Dungeons::readDungeonTower(done); })); }

    struct Choice {
        // The -1 defaults match no expected result, so a request whose callback never ran cannot
        // pass for an answered one.
        int result = -1;
        int level = -1;
        int floor = -1;
    };
    Choice choose(int level) {
        Choice got;
        EXPECT_TRUE(answered([&](auto done) {
            Dungeons::readDungeonTowerSelectLevel(level, [&got, done](const char* body) {
                // The reply is only a view into body, so its numbers are copied out before done is
                // called.
                const auto* reply = flatbuffers::GetRoot<proto::proto_selectDungeonTowerLevelReply>(body);
                got = {reply->result(), reply->level(), reply->floor()};
                done(body);
            });
        }));
        return got;
    }

    struct Claim {
        int result = -1;
        unsigned gems = 0;
        unsigned freeClear = 0;
        unsigned paidClear = 0;
        std::size_t rewards = 0;
    };
    Claim claim(int level) {
        Claim got;
        EXPECT_TRUE(answered([&](auto done) {
            Dungeons::readDungeonTowerDailyReward(
                level,
                [&got, done](const char* body) {
                    const auto* reply = flatbuffers::GetRoot<proto::proto_dungeonTowerDailyRewardReply>(body);
                    // An absent vector reads as null in FlatBuffers; it counts as no rewards.
                    got = {reply->result(), reply->gems(), reply->free_clear(), reply->paid_clear(),
                           reply->rewards() != nullptr ? reply->rewards()->size() : 0u};
                    done(body);
                },
                [] {});
        }));
        return got;
    }

    // The player's level and floor as the store keeps them.
    void storeTower(std::int64_t level, std::int64_t floor) {
        std::unique_ptr<PlayerStore> store = openStore();
        // ASSERT_TRUE can only stand in a function returning void, and it ends this helper alone,
        // not the calling test.
        ASSERT_TRUE(store);
        CounterStore counters(*store);
        // Slot 1 of the counter holds the level and slot 0 the floor.
        counters.set(kUser, "dungeon_tower", 1, level);
        counters.set(kUser, "dungeon_tower", 0, floor);
    }
};

TEST_F(TowerLevelServerTest, ANewPlayerChoosesOnlyALevelUpToTheHighestAndStartsOnItsFirstFloor) {
    start();
    read();
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getDungeonTowerMaxLevel(), 1);
    EXPECT_EQ(user.getDungeonTowerLevel(), 0);
    EXPECT_EQ(user.getDungeonTowerFloor(), 0);
    // Level 2 is above the highest level of 1, and 0 is no level at all; both get the same
    // refusal.
    for (int level : {2, 0}) {
        const Choice refused = choose(level);
        EXPECT_EQ(refused.result, 74) << level;
    }
    const Choice chosen = choose(1);
    EXPECT_EQ(chosen.result, 127);
    EXPECT_EQ(chosen.level, 1);
    EXPECT_EQ(chosen.floor, 1);
    // Reading again checks that the choice lasts beyond its own reply.
    read();
    EXPECT_EQ(user.getDungeonTowerLevel(), 1);
    EXPECT_EQ(user.getDungeonTowerFloor(), 1);
}

TEST_F(TowerLevelServerTest, TheFinishedLevelsRewardIsFreeThenByTicketThenForGemsThenGone) {
    // The arguments are gold, then gems.
    seedPlayer(0, 1000);
    storeTower(1, 2);
    start();
    EXPECT_EQ(claim(1).result, 11) << "the level is not finished";
    // The store changes while the server runs, and the following claims must be judged by the new
    // floor.
    storeTower(1, 3);
    EXPECT_EQ(claim(2).result, 11) << "not the player's level";

    const Claim free = claim(1);
    EXPECT_EQ(free.result, 127);
    EXPECT_EQ(free.freeClear, 1u);
    EXPECT_EQ(free.rewards, 1u);

    {
        // The block closes this store handle before the next request goes out.
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(CollectionStore(*store).setItemCount(kUser, kTicket, 1));
    }
    bool used = false;
    EXPECT_TRUE(answered([&used](auto done) {
        PacketManager::Timers::sendUseTicket(kTicket, [&used, done](const char* body) {
            used = true;
            done(body);
        });
    }));
    EXPECT_TRUE(used);
    EXPECT_EQ(CollectionStore(*openStore()).itemCount(kUser, kTicket), 0);
    // The ticket pays for this claim alone: the free count stays at 1 and the paid count at 0,
    // although gems were at hand.
    const Claim byTicket = claim(1);
    EXPECT_EQ(byTicket.result, 127);
    EXPECT_EQ(byTicket.freeClear, 1u);
    EXPECT_EQ(byTicket.paidClear, 0u);

    const Claim paid = claim(1);
    EXPECT_EQ(paid.result, 127);
    EXPECT_EQ(paid.paidClear, 1u);
    // 1000 - 100 = 900, so neither the free claim nor the ticket's took gems.
    EXPECT_EQ(paid.gems, 900u);
    // The free claim, the ticket and the single gem claim are used up; the code 10 differs from
    // the 11 of a claim that does not fit the player's progress.
    EXPECT_EQ(claim(1).result, 10) << "no claim left today";
}

}  // namespace
