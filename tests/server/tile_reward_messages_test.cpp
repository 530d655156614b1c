#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_tile_rewards.h"
#include "server/collection_server_fixture.h"
#include "server/message_server_fixture.h"
#include "collection_store.h"
#include "quest_progress.h"
#include "support/main_thread_pump.h"
#include "tile_reward_routes.h"

namespace {

using TileRewards = PacketManager::TileRewards;

// Sends the kill list and waits for its reply.
TileRewards::Reply listed(const std::vector<std::uint8_t>& kinds) {
    TileRewards::Reply got;
    bool called = false;
    TileRewards::acquireTileRewardList(kinds, 1'900'000'000u, [&got, &called](const TileRewards::Reply& reply) {
        got = reply;
        called = true;
    });
    EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
    return got;
}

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

// The field's drops: gems and item 401 always drop, item 402 never, a slot of type 0 or count 0
// pays nothing. Each kill rolls each drop once, so a kill list of three wins each sure drop three
// times, in one line per reward.
class TileDropServerTest : public TileRewardServerTest {
protected:
    void SetUp() override {
        TileRewardServerTest::SetUp();
        sample.addFile("worldmap.json", R"([{"x": 3, "y": 7, "f_type": 1, "d_gold": 12, "d_exp": 30,
            "d_type1": 3, "d_idx1": 401, "d_cnt1": 2, "d_prob1": 1.0,
            "d_type2": 1, "d_idx2": 2, "d_cnt2": 100, "d_prob2": 1.0,
            "d_type3": 3, "d_idx3": 402, "d_cnt3": 5, "d_prob3": 0,
            "d_type4": 0, "d_idx4": 403, "d_cnt4": 5, "d_prob4": 1.0,
            "d_type5": 3, "d_idx5": 404, "d_cnt5": 0, "d_prob5": 1.0}])");
    }

    std::int64_t storedItem(int item) {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).itemCount(kUser, item);
    }
    std::uint32_t storedGems() {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).holdings(kUser)->gems;
    }
};

TEST_F(TileDropServerTest, TheKillListPaysTheFieldsDropsAndTheStoreKeepsThem) {
    start();
    const TileRewards::Reply list = listed({0, 0, 4});
    EXPECT_EQ(list.gold, 48);
    ASSERT_EQ(list.rewards.size(), 2u);
    const struct {
        int type, index, count;
    } expected[] = {{3, 401, 6}, {1, 2, 300}};
    for (std::size_t i = 0; i < list.rewards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.rewards[i].type, expected[i].type);
        EXPECT_EQ(list.rewards[i].index, expected[i].index);
        EXPECT_EQ(list.rewards[i].count, expected[i].count);
    }
    EXPECT_EQ(storedItem(401), 6);
    EXPECT_EQ(storedItem(402), 0);
    EXPECT_EQ(storedItem(403), 0);
    EXPECT_EQ(storedItem(404), 0);
    EXPECT_EQ(storedGems(), 400u + 300u);
    // The gold of the kills and the gems of the drops are both kept.
    EXPECT_EQ(storedGold(), 500u + 48u);
}

TEST_F(TileDropServerTest, TheSingleKillPaysOneRollOfTheDrops) {
    start();
    TileRewards::Reply single;
    ASSERT_TRUE(answered([&](auto done) {
        TileRewards::acquireTileReward(1, [&single, done](const TileRewards::Reply& reply) {
            single = reply;
            done("");
        });
    }));
    ASSERT_EQ(single.rewards.size(), 2u);
    EXPECT_EQ(single.rewards[0].index, 401);
    EXPECT_EQ(single.rewards[0].count, 2);
    EXPECT_EQ(storedItem(401), 2);
    EXPECT_EQ(storedGems(), 400u + 100u);
}

// Hero pieces and equipment among the field's drops: the player holds hero 105 with four pieces;
// each kill surely drops five more of its pieces and two pieces of equipment 1001, whose row gives
// grade 3, and one of 1002, which the equipment table lacks (grade 1).
class TilePieceDropServerTest : public CollectionServerFixture {
protected:
    void SetUp() override {
        CollectionServerFixture::SetUp();
        sample.addFile("worldmap.json", R"([{"x": 3, "y": 7, "f_type": 1, "d_gold": 12, "d_exp": 30,
            "d_type1": 2, "d_idx1": 105, "d_cnt1": 5, "d_prob1": 1.0,
            "d_type2": 5, "d_idx2": 1001, "d_cnt2": 2, "d_prob2": 1.0,
            "d_type3": 5, "d_idx3": 1002, "d_cnt3": 1, "d_prob3": 1.0}])");
        sample.addFile("account.json", R"([{"level": 1, "exp": 100}, {"level": 2, "exp": 400}])");
        sample.addFile("equipment.json", R"([{"idx": 1001, "type_main": 1, "grade": 3}])");
        giveEquipRecord(1002, 1);
        holdGold("kit-51", 500);
        CollectionStore collection(*store);
        ASSERT_TRUE(collection.saveHero(kUser, CollectionStore::Hero{.id = 105, .level = 1, .evolution = 1, .piece = 4}));
    }

};

TEST_F(TilePieceDropServerTest, DroppedHeroPiecesAndEquipmentAreKeptAndTheNextReadsAgree) {
    start();
    ASSERT_TRUE(answered([](auto done) { PacketManager::Hero::readUserHero(done); }));
    ASSERT_EQ(UserInfo::getInstance().getCharacter(105)->getPiece(), 4);

    const TileRewards::Reply list = listed({0, 0});
    // The pieces in one line; each new piece of equipment in a line of its own, with its unique id.
    ASSERT_EQ(list.rewards.size(), 1u + 4u + 2u);
    EXPECT_EQ(list.rewards[0].type, 2);
    EXPECT_EQ(list.rewards[0].index, 105);
    EXPECT_EQ(list.rewards[0].count, 10);
    struct Piece {
        int index, grade;
    };
    const Piece pieces[] = {{1001, 3}, {1001, 3}, {1001, 3}, {1001, 3}, {1002, 1}, {1002, 1}};
    std::vector<std::uint32_t> ids;
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        SCOPED_TRACE(i);
        const StructReward& piece = list.rewards[i + 1];
        EXPECT_EQ(piece.type, 5);
        EXPECT_EQ(piece.index, pieces[i].index);
        EXPECT_EQ(piece.grade, pieces[i].grade);
        EXPECT_NE(piece.uniqueId, 0u);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), piece.uniqueId), 0) << "unique ids repeat";
        ids.push_back(piece.uniqueId);
    }

    CollectionStore collection(*store);
    EXPECT_EQ(collection.hero(kUser, 105)->piece, 4u + 10u);
    const std::vector<CollectionStore::Piece> kept = collection.pieces(kUser);
    ASSERT_EQ(kept.size(), ids.size());
    for (const CollectionStore::Piece& piece : kept) {
        SCOPED_TRACE(piece.uniqueId);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), piece.uniqueId), 1);
        EXPECT_EQ(piece.grade, piece.index == 1001 ? 3 : 1);
    }

    // What the reply listed is what the player's next reads hold.
    ASSERT_TRUE(answered([](auto done) { PacketManager::Hero::readUserHero(done); }));
    EXPECT_EQ(UserInfo::getInstance().getCharacter(105)->getPiece(), 14);
    ASSERT_TRUE(answered([](auto done) { PacketManager::Equipment::readUserEquip(done); }));
    std::vector<std::uint32_t> held = heldIds();
    std::sort(held.begin(), held.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(held, ids);
    for (const InfoEquip* piece : UserInfo::getInstance().getEquip())
        EXPECT_EQ(piece->getGrade(), piece->getIndex() == 1001 ? 3 : 1) << piece->getUniqueId();
}

}  // namespace
