// The local server's tree decoration: a new player's first ornaments, each object decorated once
// and paid in its item, and the read that answers which objects are done.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/events/event_tables.h"
#include "data/events/info_tree_decoration.h"
#include "data/game_manager.h"
#include "event_reward_generated.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventRewards = PacketManager::EventRewards;

// Keeps two sets of tables in step: sample files for the server, and rows put into GameManager for
// the client code that handles the replies. A new object needs its idx in both.
class TreeDecorationServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("item.json", R"([{"idx": 1601, "type": 3}])");
        // The price in ornaments equals the idx, 1 to 3. All three cost 6 together, twice the
        // gift, so a case can run out.
        sample.addFile("event_tree_decoration.json", R"([
            {"idx": 1, "cost_itemidx": 1601, "cost_count": 1, "reward_type1": 2, "reward_idx1": 0, "reward_count1": 100},
            {"idx": 2, "cost_itemidx": 1601, "cost_count": 2, "reward_type1": 2, "reward_idx1": 0, "reward_count1": 200},
            {"idx": 3, "cost_itemidx": 1601, "cost_count": 3, "reward_type1": 2, "reward_idx1": 0, "reward_count1": 300}])");
        auto* ornament = new InfoItem();
        ornament->setIdx(1601);
        ornament->setType(3);
        GameManager::getInstance().equipment().itemList.adopt(ornament);
        // The client rows carry just an idx, which is enough to find them and to hold their reward
        // state.
        for (int idx = 1; idx <= 3; ++idx) {
            auto* row = new InfoTreeDecoration();
            row->setIdx(idx);
            GameManager::getInstance().events().treeDecorationList.adopt(row);
        }
        // A player with a resource record, whose first item read brings the gift.
        seedPlayer(0, 0);
        start();
    }
    // GameManager is shared by all cases in the process, so decoration rows left here would still
    // be there for the next one.
    void TearDown() override {
        GameManager::getInstance().events().treeDecorationList.clear();
        MessageServerFixture::TearDown();
    }

    struct Exchange {
        int result = -1;
        int item = 0;
        int count = 0;
    };
    // Values are copied out before done(reply) ends the wait. If the failure callback runs
    // instead, seen keeps its result of -1, which no expected code matches.
    Exchange decorate(int idx) {
        Exchange seen;
        EXPECT_TRUE(answered([&](auto done) {
            EventRewards::exchangeTreeDecorationEvent(
                idx,
                [&, done](const char* reply) {
                    if (reply != nullptr) {
                        const auto* root = flatbuffers::GetRoot<proto::proto_exchangeTreeDecorationEventReply>(reply);
                        seen = {root->result(), root->item_index(), root->item_count()};
                    }
                    done(reply);
                },
                [done] { done(nullptr); });
        }));
        return seen;
    }
};

// The order of the cases matters, as they share one stock of 3. Object 1 costs 1 and leaves 2,
// repeating it gives 50, and object 9 does not exist and gives 13. Object 3 costs 3 with 2 held
// and gives 10, then object 2 takes the last 2.
TEST_F(TreeDecorationServerTest, EachObjectIsDecoratedOnceForItsPrice) {
    // This read brings the gift, so it has to come before the first decoration.
    ASSERT_TRUE(answered([](auto done) { PacketManager::Equipment::readUserItem(done); }));
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1601), 3u) << "a new player holds the first ornaments";

    const struct {
        int idx;
        int result;
        int left;
    } cases[] = {{1, 127, 2}, {1, 50, 0}, {9, 13, 0}, {3, 10, 2}, {2, 127, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        const Exchange seen = decorate(c.idx);
        EXPECT_EQ(seen.result, c.result);
        // The item and count are compared for success and for too few ornaments. In the other two
        // rows the 0 under left is a filler and not an expected stock.
        if (c.result == 127 || c.result == 10) {
            EXPECT_EQ(seen.item, 1601);
            EXPECT_EQ(seen.count, c.left);
        }
    }
    EXPECT_EQ(UserInfo::getInstance().getItemCount(1601), 0u);

    // Clears the client's own mark for object 1, so the true expected below has to come from the
    // server's answer.
    GameManager::getInstance().events().GetInfoTreeDecoration(1)->setRewardState(false);
    ASSERT_TRUE(answered([](auto done) { EventRewards::rewardEventTreeDecoration(done); }));
    std::vector<bool> done;
    for (int idx = 1; idx <= 3; ++idx) done.push_back(GameManager::getInstance().events().GetInfoTreeDecoration(idx)->getRewardState());
    // Object 3 was refused for its price, so it must still read as not done.
    EXPECT_EQ(done, (std::vector<bool>{true, true, false}));
}

}  // namespace
