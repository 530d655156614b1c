// The local server's answers to the event dungeons' run results.
#include <gtest/gtest.h>

#include <string>

#include "event_dungeons_generated.h"
#include "event_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "event_reward_generated.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_event_runs.h"
#include "server/message_server_fixture.h"
#include "support/main_thread_pump.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventRuns = PacketManager::EventRuns;
using EventDungeons = PacketManager::EventDungeons;

// The tables are written and the server started in SetUp, so each test opens with its first
// request. Runs inside one test share the player's records.
class EventRunServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Builds twelve wave rows, wave n paying n * 10. There are more rows than the best run is
        // allowed to claim, so the limit of ten seen below does not come from the table running
        // out.
        std::string waves = "[";
        for (int wave = 1; wave <= 12; ++wave) {
            // Puts the comma before every row but the first, since JSON allows none after the
            // last.
            if (wave > 1) waves += ",";
            waves += "{\"wave_idx\": " + std::to_string(wave) +
                     ", \"reward_type1\": 2, \"reward_idx1\": 0, \"reward_count1\": " + std::to_string(wave * 10) + "}";
        }
        sample.addFile("event_select_buff.json", waves + "]");
        sample.addFile("event_minimap_reward.json",
                       R"([{"idx": 2, "type": 1, "reward_type": 4, "reward_idx": 1201, "reward_count": 3}])");
        // Three levels, so the test's run at level 9 has to be brought down to 3.
        sample.addFile("event_ancient_boss.json", R"([{"d_level": 1}, {"d_level": 2}, {"d_level": 3}])");
        // Columns 1 and 4 hold different goods, 9 and 1301, which lets the test tell from the
        // index which column was paid.
        sample.addFile("event_mirror_map.json",
                       R"([{"x": 2, "y": 1, "d_type4": 4, "d_idx4": 1301, "d_cnt4": 2, "d_type1": 4, "d_idx1": 9, "d_cnt1": 1}])");
        start();
    }

    // called is set before the null check, so an empty body ends the wait at once and is reported
    // as such, not as a timeout. Values are checked inside the callback, while the body is at
    // hand.
    template <class Reply, class Send, class Check>
    void expectReply(Send send, Check check) {
        bool called = false;
        send([&](const char* body) {
            called = true;
            ASSERT_NE(body, nullptr);
            check(*flatbuffers::GetRoot<Reply>(body));
        });
        ASSERT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
    }
};

// The buff-select ranking answers the player's best wave and time, the caller's own standing first.
TEST_F(EventRunServerTest, TheBuffSelectRankingListsTheBestRun) {
    // With one player in the ranking, the caller's standing and the first row must agree, so the
    // same wave and time are checked in both places.
    const auto ranking = [this](int rank, int wave, int ms, std::size_t rows) {
        expectReply<proto::proto_selectBuffRankingListReply>(
            [](auto done) { PacketManager::EventRewards::readSelectBuffRankingList(done, [] {}); },
            [&](const proto::proto_selectBuffRankingListReply& reply) {
                EXPECT_EQ(reply.my_rank(), rank);
                EXPECT_EQ(reply.my_level(), wave);
                EXPECT_EQ(reply.my_score(), ms);
                // An absent list counts as no rows, which is how an empty ranking may arrive.
                ASSERT_EQ(reply.entries() != nullptr ? reply.entries()->size() : 0u, rows);
                // Row 0 does not exist in an empty ranking and must not be read.
                if (rows == 0) return;
                EXPECT_EQ(reply.entries()->Get(0)->level(), wave);
                EXPECT_EQ(reply.entries()->Get(0)->score(), ms);
                EXPECT_EQ(reply.entries()->Get(0)->rank(), 1);
            });
    };
    // Before any run the player has rank 0, meaning no place yet; ranks in the list start at 1.
    ranking(0, 0, 0, 0);
    expectReply<proto::proto_finishSelectBuffEventReply>(
        [](auto done) { EventRuns::finishSelectBuffEvent(3, 4, 42250, done); },
        [](const proto::proto_finishSelectBuffEventReply& reply) { EXPECT_EQ(reply.result(), 127); });
    ranking(1, 4, 42250, 1);
}

// The first run pays waves 1 to 4, one reward each. The second claims 12 but is paid and recorded
// as 10. It gets ten rewards, not six, so the waves of the earlier run are paid again.
TEST_F(EventRunServerTest, TheBuffSelectRunPaysTheWavesClearedAndBoundsTheClaim) {
    expectReply<proto::proto_finishSelectBuffEventReply>(
        [](auto done) { EventRuns::finishSelectBuffEvent(3, 4, 42250, done); },
        [](const proto::proto_finishSelectBuffEventReply& reply) {
            EXPECT_EQ(reply.result(), 127);
            ASSERT_NE(reply.rewards(), nullptr);
            EXPECT_EQ(reply.rewards()->size(), 4u);
            EXPECT_EQ(reply.best_wave(), 4u);
            EXPECT_EQ(reply.best_time_ms(), 42250u);
        });
    expectReply<proto::proto_finishSelectBuffEventReply>(
        [](auto done) { EventRuns::finishSelectBuffEvent(3, 12, 9000, done); },
        [](const proto::proto_finishSelectBuffEventReply& reply) {
            ASSERT_NE(reply.rewards(), nullptr);
            EXPECT_EQ(reply.rewards()->size(), 10u);
            EXPECT_EQ(reply.best_wave(), 10u);
        });
}

// The numbers 2 and 1 match the idx and type of the one table row. The flag decides the outcome:
// true pays its reward, false answers 74 even though the same tile has just paid.
TEST_F(EventRunServerTest, TheMinimapRunPaysItsTileOrAnswersTheFailure) {
    expectReply<proto::proto_finishMiniMapEventReply>(
        [](auto done) { EventRuns::finishMiniMapEvent(2, 1, true, done); },
        [](const proto::proto_finishMiniMapEventReply& reply) {
            EXPECT_EQ(reply.result(), 127);
            ASSERT_NE(reply.rewards(), nullptr);
            EXPECT_EQ(reply.rewards()->size(), 1u);
        });
    expectReply<proto::proto_finishMiniMapEventReply>(
        [](auto done) { EventRuns::finishMiniMapEvent(2, 1, false, done); },
        [](const proto::proto_finishMiniMapEventReply& reply) { EXPECT_EQ(reply.result(), 74); });
}

// The reply carries the record as it stood before the run, so each case shows the effect of the
// ones above it and their order matters. The last run's own result is not seen.
TEST_F(EventRunServerTest, TheAncientBossAnswersTheBestRecordBeforeTheRun) {
    struct Case {
        int level;
        unsigned long long hp;
        // The best record expected in the reply. The hp left comes back in thousands, under the
        // name best_damage: a run sent with 500,000 is later read as 500.
        std::uint32_t bestLevel;
        std::uint64_t bestHp;
    };
    // Levels above the table's last count as its last; at one level less HP left is better.
    const Case cases[] = {{2, 500'000, 0, 0}, {9, 300'000, 2, 500}, {3, 100'000, 3, 300}, {3, 200'000, 3, 100}};
    // The run at level 9 is stored as level 3 with 300 and replaces level 2. The next, at the same
    // level, improves it to 100, which the last case then reads.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        expectReply<proto::proto_finishAncientBossEventReply>(
            [&](auto done) { EventDungeons::finishAncientBossEvent(c.level, c.hp, done); },
            [&](const proto::proto_finishAncientBossEventReply& reply) {
                EXPECT_EQ(reply.result(), 127);
                EXPECT_EQ(reply.best_level(), c.bestLevel);
                EXPECT_EQ(reply.best_damage(), c.bestHp);
            });
    }
}

TEST_F(EventRunServerTest, AClearedMirrorTilePaysTheDropsOfItsLevel) {
    expectReply<proto::proto_finishMirrorEventTileReply>(
        [](auto done) { EventDungeons::finishMirrorEventTile(1, 2, 1, done); },
        [](const proto::proto_finishMirrorEventTileReply& reply) {
            EXPECT_EQ(reply.result(), 127);
            ASSERT_NE(reply.rewards(), nullptr);
            ASSERT_EQ(reply.rewards()->size(), 1u);
            // The reward's value is a union, and this accessor gives null when it holds another
            // type, so the check below also proves the kind of reward.
            const auto* goods = reply.rewards()->Get(0)->value_as_proto_goodsResource();
            ASSERT_NE(goods, nullptr);
            // 1301 comes from column 4 of the tile's row. Column 1's item 9 is not paid, which is
            // why exactly one reward is expected.
            EXPECT_EQ(goods->index(), 1301);
        });
}

}  // namespace
