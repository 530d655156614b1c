// The local server's answers to the clears of the creature dungeon, the tribe tower and the pub
// dungeon tiles: what the run earned, read from the shipped rows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/pub_tables.h"
#include "net/messages/packet_manager_pub.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "pub_generated.h"
#include "server/message_server_fixture.h"
#include "support/pub_floor_tiles.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Contents = PacketManager::ZuvuvorTribe;

using Rewards = std::vector<std::tuple<int, int, int>>;

// Flattens a reply's rewards to (type, index, count), in reply order. An entry whose union holds
// something other than goods reads as null and is skipped, and a reply without a rewards vector
// gives an empty list.
template <class Reply>
Rewards rewardsOf(const Reply& reply) {
    Rewards paid;
    if (reply.rewards() == nullptr) return paid;
    for (const proto::proto_totalResourceInfo* entry : *reply.rewards()) {
        const auto* goods = entry->value_as_proto_goodsResource();
        if (goods != nullptr) paid.emplace_back(goods->type(), goods->index(), goods->count());
    }
    return paid;
}

// Holds the rows for all three kinds of clear, each kind with its own reward amount (500, 900 and
// 40), so a reward read from the wrong table shows at once. SetUp() ends with start(), so the
// tests add only client state.
class ContentRunClearsTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        Language::SetTextTable(0, {{"common_1004", "Error %d"}});
        sample.addFile("zuvuvor_dungeon.json",
                       R"([{"idx": 1, "num": 1, "reward1_type": 1, "reward1_idx": 1, "reward1_count": 500}])");
        sample.addFile("seedtribe_info.json", R"([{"tribe": 2}])");
        // The tower's reward is found in two steps: tribe 2 and floor 12 lead to reward_idx 7, and
        // the reward row with idx 7 pays 900.
        sample.addFile("seedtribe_stage.json", R"([{"enter_tribe": 2, "floor_idx": 12, "reward_idx": 7}])");
        sample.addFile("seedtribe_reward.json", R"([{"idx": 7, "reward1_type": 1, "reward1_idx": 1, "reward1_cnt": 900}])");
        // The tile row with idx 4 and num 2 points to reward 3, whose row in the next table pays
        // 40.
        sample.addFile("piru_pub_dungeon_info.json", R"([{"idx": 4, "num": 2, "reward_idx1": 3}])");
        sample.addFile("piru_pub_dungeon_reward.json", R"([{"reward_idx": 3, "d_type1": 1, "d_idx1": 1, "d_cnt1": 40}])");
        sample.addFile("piru_pub_dungeon_buff.json", R"([{"buff_idx": 111, "buff_val": 0.1}, {"buff_idx": 112, "buff_val": 0.25}])");
        auto* stage = new InfoDungeonZuvuvor();
        stage->setIdx(1);
        stage->setStageNum(1);
        // adopt() takes over the new object, so no release() follows here, unlike after the
        // pushBack() further down.
        GameManager::getInstance().dungeons().zuvuvorDungeonList.adopt(stage);
        start();
    }
    void TearDown() override {
        // The clears and the pub test write to instances shared by the whole program; whatever
        // stayed would change the next test's entry counts, floor or field position.
        UserInfo& user = UserInfo::getInstance();
        user.clearZuvuvorDungeonStageCleared();
        user.setZuvuvorClearStage(0);
        user.clearTribeTowerEnterCount();
        user.clearTribeTowerMaxFloor();
        user.getPubDungeonFloor().clear();
        user.setPubDungeonFloorNum(0);
        user.setPubDungeonStage(0);
        user.fieldX = 0;
        user.fieldY = 0;
        GameManager::getInstance().pub().pubDungeonList.clear();
        MessageServerFixture::TearDown();
    }
};

TEST_F(ContentRunClearsTest, ACreatureDungeonClearAnswersTheStageAndItsSureReward) {
    std::vector<int> cleared;
    Rewards paid;
    ASSERT_TRUE(answered([&](auto done) {
        // `done` is captured by value because it is a parameter of the outer lambda and is gone
        // once that returns, while the reply may come later. The other captures are locals of the
        // test, which waits for the answer.
        Contents::clearZuvuvorDungeon(1, 1, [&, done](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_clearDungeonZuvuvorReply>(body);
            EXPECT_EQ(reply->result(), 127);
            if (reply->cleared() != nullptr) cleared.assign(reply->cleared()->begin(), reply->cleared()->end());
            paid = rewardsOf(*reply);
            done(body);
        });
    }));
    EXPECT_EQ(cleared, (std::vector<int>{1, 1}));
    EXPECT_EQ(paid, (Rewards{{1, 1, 500}}));

    // A stage the tables lack clears and pays nothing.
    cleared.clear();
    // `cleared` was emptied first, and this reply is checked inside the callback, so nothing from
    // the first clear can satisfy it. A missing vector and an empty one both count as nothing
    // cleared.
    ASSERT_TRUE(answered([&](auto done) {
        Contents::clearZuvuvorDungeon(9, 9, [&, done](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_clearDungeonZuvuvorReply>(body);
            EXPECT_EQ(reply->result(), 0);
            EXPECT_TRUE(reply->cleared() == nullptr || reply->cleared()->size() == 0);
            EXPECT_TRUE(rewardsOf(*reply).empty());
            done(body);
        });
    }));
}

TEST_F(ContentRunClearsTest, ATribeTowerClearAnswersTheEntriesAndTheFloorsRewards) {
    std::vector<std::tuple<int, int, int>> counts;
    Rewards paid;
    // Kept in a variable because the same clear is sent twice. `counts` gathers both replies,
    // while `paid` is overwritten and so holds the second clear's rewards: a paid entry earns the
    // same 900.
    const auto clear = [&](auto done) {
        Contents::clearTribeTower(2, {}, 0, 12, true, 0, [&, done](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_clearDungeonTribeTowerReply>(body);
            counts.emplace_back(reply->result(), reply->free_left(), reply->paid_used());
            paid = rewardsOf(*reply);
            done(body);
        });
    };
    ASSERT_TRUE(answered(clear));
    ASSERT_TRUE(answered(clear));
    // One free entry a day, then paid ones.
    EXPECT_EQ(counts, (std::vector<std::tuple<int, int, int>>{{127, 0, 0}, {127, 0, 1}}));
    EXPECT_EQ(paid, (Rewards{{1, 1, 900}}));
}

TEST_F(ContentRunClearsTest, APubTileClearAnswersItsRewardsAndTheBuffsOnOffer) {
    UserInfo& user = UserInfo::getInstance();
    // The client's own row for stage 1, floor 1, the same pair that is set in UserInfo below.
    auto* row = new InfoPubDungeon();
    row->setIdx(1);
    row->setNum(1);
    GameManager::getInstance().pub().pubDungeonList.adopt(row);
    auto* floor = new InfoPubDungeonFloor();
    floor->setFloorNum(1);
    // Links this floor to the tile row with idx 4 in the shipped table.
    floor->setIdx(4);
    support::addPubFloorTile(floor, 2, 1, 2, 0);
    user.getPubDungeonFloor().pushBack(floor);
    // The floor list holds its own reference after pushBack(), so the test gives up the one it got
    // from new.
    floor->release();
    // clearUserPubDungeonTile() takes no stage, floor or tile, so these four values in UserInfo
    // have to say which tile is meant. The position 2, 1 is the one given to the tile above.
    user.setPubDungeonStage(1);
    user.setPubDungeonFloorNum(1);
    user.fieldX = 2;
    user.fieldY = 1;

    std::vector<std::pair<int, float>> buffs;
    Rewards paid;
    int result = 0;
    ASSERT_TRUE(answered([&](auto done) {
        PacketManager::Pub::clearUserPubDungeonTile([&, done](const char* body) {
            const auto* reply = flatbuffers::GetRoot<proto::proto_clearUserPubDungeonTileReply>(body);
            result = reply->result();
            if (reply->buffs() != nullptr)
                for (const auto* buff : *reply->buffs()) buffs.emplace_back(buff->kind(), buff->value());
            paid = rewardsOf(*reply);
            done(body);
        });
    }));
    EXPECT_EQ(result, 127);
    // The buffs come back in the order of their table rows.
    EXPECT_EQ(buffs, (std::vector<std::pair<int, float>>{{111, 0.1f}, {112, 0.25f}}));
    EXPECT_EQ(paid, (Rewards{{1, 1, 40}}));
}

}  // namespace
