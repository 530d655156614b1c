// The anniversary pull against the local server: pulls spend the coins the store holds and pay
// from the day's pool, every draw adds to the mileage and its milestones are claimed in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "collection_store.h"
#include "event_reward_generated.h"
#include "net/messages/event_contents_fixture.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"

namespace {

namespace pull_proto = GameWeb::Document::Protocol::Definition;
using EventRewards = PacketManager::EventRewards;

// Has to equal the coin_gacha_item value in the setting table below: SetUp stocks this item and
// held() counts it, so a mismatch would leave the pulls without coins.
constexpr std::int32_t kPullServerCoin = 30401;

// SetUp writes the tables and the coin stock but does not start the server; the test calls start()
// itself once both are in place.
class EventPullServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        Language::SetTextTable(0, {{"common_1004", "Error %d"}});
        // With these values one draw costs 3 coins, so ten draws take 30 of the 31 held.
        sample.addFile("setting.json", R"([{"idx": "coin_gacha_item", "value": 30401},
                                           {"idx": "2years_gacha_count", "value": 3}])");
        // Two rows belong to day 1 and one to day 2, so a read on day 1 must list two prizes and
        // leave 1601 out. A draw of 1201 pays two of it, a draw of 1501 pays one.
        sample.addFile("event_daliy_pick_probability.json",
                       R"([{"idx": 1, "day": 1, "i_type": 3, "i_idx": 1201, "i_count": 2, "i_max": 5, "i_per": 50},
                           {"idx": 2, "day": 1, "i_type": 3, "i_idx": 1501, "i_count": 1, "i_max": 1, "i_per": 50},
                           {"idx": 3, "day": 2, "i_type": 3, "i_idx": 1601, "i_count": 1, "i_max": 1, "i_per": 100}])");
        // The milestones stand at 5, 10 and 15 draws. Ten draws reach the first two, worth 4 + 6 =
        // 10 of item 1701, and leave the third out of reach.
        sample.addFile("event_daliy_pick_reward.json",
                       R"([{"idx": 1, "count": 5, "i_type": 3, "i_idx": 1701, "i_count": 4},
                           {"idx": 2, "count": 10, "i_type": 3, "i_idx": 1701, "i_count": 6},
                           {"idx": 3, "count": 15, "i_type": 3, "i_idx": 1701, "i_count": 8}])");
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(CollectionStore(*store).setItem(kUser, {3, kPullServerCoin, 31}));
    }
    // The replies also write into UserInfo, a singleton that outlives the test, so its event
    // values are reset here.
    void TearDown() override {
        event_contents::resetPlayerValues();
        MessageServerFixture::TearDown();
    }
    // Opens the store afresh for each count, so the figure is what was stored and not what the
    // client remembers.
    std::int64_t held(std::int32_t item) {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).itemCount(kUser, item);
    }
    // Table is named by the caller, the other two types are deduced. The reply is read inside the
    // callback, and the pump keeps this frame alive while it waits, so the lambdas may capture
    // locals by reference.
    template <class Table, class Send, class Read>
    void answer(Send send, Read read) {
        bool called = false;
        send([&](const char* reply) {
            called = true;
            read(*flatbuffers::GetRoot<Table>(reply));
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
    }
    // Returns -1 when no reply comes, which matches none of the expected codes. An absent reward
    // vector is null in FlatBuffers and counts as 0 rewards.
    std::int32_t pulled(int type, std::size_t& rewards) {
        std::int32_t result = -1;
        answer<pull_proto::proto_summonDaliyPickEventReply>(
            [type](auto done) { EventRewards::sendAnnivPull(type, done); },
            [&](const pull_proto::proto_summonDaliyPickEventReply& reply) {
                result = reply.result();
                rewards = reply.rewards() != nullptr ? reply.rewards()->size() : 0;
            });
        return result;
    }
};

TEST_F(EventPullServerTest, PullsSpendTheCoinsHeldAndTheMileagePaysItsMilestonesInOrder) {
    start();
    answer<pull_proto::proto_readDaliyPickEventReply>(
        [](auto done) { EventRewards::readAnnivPullEvent(done); },
        [](const pull_proto::proto_readDaliyPickEventReply& reply) {
            EXPECT_EQ(reply.day(), 1);
            // A failed ASSERT here leaves just this lambda, which protects the element reads below
            // it; the test body then carries on.
            ASSERT_NE(reply.featured(), nullptr);
            ASSERT_EQ(reply.featured()->size(), 2u);
            EXPECT_EQ(reply.featured()->Get(1)->index(), 1501);
            // The count shown is the row's i_max of 5, not the 2 pieces a single draw pays.
            EXPECT_EQ(reply.featured()->Get(0)->count(), 5);
            EXPECT_GT(reply.time_left(), 0u);
            EXPECT_LE(reply.time_left(), 86400u);
            EXPECT_EQ(reply.mileage(), 0);
        });
    EXPECT_GT(UserInfo::getInstance().getAnnivPullRemainTime(), 0u);

    std::size_t rewards = 0;
    // Type 1 draws ten times: 31 - 10 * 3 leaves 1 coin.
    EXPECT_EQ(pulled(1, rewards), 127);
    EXPECT_EQ(rewards, 10u);
    EXPECT_EQ(held(kPullServerCoin), 1);
    // The draw is random, so the total is checked instead of the split. Seven draws of 1201 and
    // three of 1501, for example, give 14 / 2 + 3 = 10.
    EXPECT_EQ(held(1201) / 2 + held(1501), 10);
    // One coin is less than the 3 a draw costs, so the pull is refused with 6 and the coin stays.
    EXPECT_EQ(pulled(0, rewards), 6);
    EXPECT_EQ(held(kPullServerCoin), 1);

    std::vector<std::int32_t> claims;
    // The claim names no milestone; the server picks the next one. The third attempt gets 10
    // because 15 draws have not been made.
    for (int i = 0; i < 3; ++i) {
        answer<pull_proto::proto_rewardDaliyPickEventReply>(
            [](auto done) { EventRewards::getAnniMilegeReward(done); },
            [&claims](const pull_proto::proto_rewardDaliyPickEventReply& reply) { claims.push_back(reply.result()); });
    }
    EXPECT_EQ(claims, (std::vector<std::int32_t>{127, 127, 10}));
    EXPECT_EQ(held(1701), 10);
    answer<pull_proto::proto_readDaliyPickEventReply>(
        [](auto done) { EventRewards::readAnnivPullEvent(done); },
        [](const pull_proto::proto_readDaliyPickEventReply& reply) {
            // Claiming does not use up the mileage: it still reads 10 after two milestones were
            // paid.
            EXPECT_EQ(reply.mileage(), 10);
            EXPECT_EQ(reply.claimed(), 2);
        });
}

}  // namespace
