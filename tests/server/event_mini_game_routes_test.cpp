// The hand game's, the roulette's and the minimap's routes on the local server: what each costs,
// what it draws and pays, and what it refuses, as their messages send them.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_store.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "event_games_generated.h"
#include "event_minimap_generated.h"
#include "event_roulette_generated.h"
#include "event_store.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "server/message_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventGames = PacketManager::EventGames;

// Tests on this fixture look at the reply's own bytes and at the server's store, and less at the
// client's state. The tables are written in SetUp, so each test adds just the items it holds and
// then calls start().
class EventMiniGameRoutesTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sceneUp = true;
        // Two slots (only slot 2 can be drawn), one-time milestones at 1 and 2 plays, a repeating one of 1.
        sample.addFile("event_hand_game_reward.json", R"([
            {"mission_type": 0, "slot_idx": 1, "mission_count": 0, "reward_type": 1, "reward_idx": 1, "reward_count": 10, "slot_prob": 0},
            {"mission_type": 0, "slot_idx": 2, "mission_count": 0, "reward_type": 1, "reward_idx": 1, "reward_count": 20, "slot_prob": 1},
            {"mission_type": 1, "slot_idx": 1, "mission_count": 1, "reward_type": 1, "reward_idx": 2, "reward_count": 5, "slot_prob": 0},
            {"mission_type": 1, "slot_idx": 2, "mission_count": 2, "reward_type": 1, "reward_idx": 2, "reward_count": 5, "slot_prob": 0},
            {"mission_type": 2, "slot_idx": 1, "mission_count": 1, "reward_type": 1, "reward_idx": 2, "reward_count": 1, "slot_prob": 0}])");
        // The wheel always lands on its letter slot; two letters; the completion and the bonus.
        sample.addFile("event_roulette_probability.json", R"([
            {"eventidx": 48, "type": 1, "idx": 1, "reward_type": 1, "reward_idx": 1, "reward_count": 100, "prob": 0},
            {"eventidx": 48, "type": 1, "idx": 2, "reward_type": 3, "reward_idx": 432, "reward_count": 1, "prob": 1},
            {"eventidx": 48, "type": 2, "idx": 1, "reward_type": 3, "reward_idx": 433, "reward_count": 1, "prob": 0},
            {"eventidx": 48, "type": 2, "idx": 2, "reward_type": 3, "reward_idx": 434, "reward_count": 1, "prob": 0},
            {"eventidx": 48, "type": 3, "idx": 1, "reward_type": 1, "reward_idx": 2, "reward_count": 500, "prob": 0},
            {"eventidx": 48, "type": 4, "idx": 1, "reward_type": 3, "reward_idx": 50201, "reward_count": 5, "prob": 0}])");
        // A spin costs one item 50201, and the bonus opens at two spins. The bonus row of the
        // wheel pays five of the same item.
        sample.addFile("setting.json", R"([{"idx": "event_roulette_cost_idx", "value": 50201},
            {"idx": "event_roulette_spin_count", "value": 2}])");
        sample.addFile("event_minimap_tile.json",
                       R"([{"idx": 7, "tile_num": 201}, {"idx": 8, "tile_num": 202}])");
        sample.addFile("event_minimap_reward.json",
                       R"([{"idx": 1, "type": 0, "reward_type": 3, "reward_idx": 402, "reward_count": 1},
            {"idx": 2, "type": 1, "reward_type": 3, "reward_idx": 403, "reward_count": 1}])");
        // These 3725 seconds are what the minimap board must report as its remaining time.
        sample.addFile("standing_event.json", R"([{"eventidx": 38, "seconds": 3725}])");
        // The items the games spend or give are registered in the client's table. Item 432 is left
        // out: it stands on the wheel's slot, while the player receives 433 or 434.
        for (int index : {416, 433, 434, 50201}) {
            auto* item = new InfoItem();
            item->setIdx(index);
            GameManager::getInstance().equipment().itemList.adopt(item);
        }
    }

    // Writes to the server's store alone and leaves UserInfo as it is. The tests call it before
    // start().
    void hold(std::int32_t item, std::int32_t count) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(CollectionStore(*store).setItem(kUser, {3, item, count}));
    }
    // Opens the store afresh for each call, so it sees what the running server has written up to
    // then.
    std::int64_t heldOnServer(std::int32_t item) {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).itemCount(kUser, item);
    }
    // Sends and hands the verified reply to `look` while it lives; false when none came.
    template <class Table, class Send, class Look>
    bool reply(Send send, Look look) {
        bool seen = false;
        // The references stay valid because answered() is waited for inside this function, where
        // all three objects live.
        const bool came = answered([&send, &look, &seen](auto done) {
            send([&look, &seen, done](const char* bytes) {
                if (bytes != nullptr) {
                    // The table is a view into the reply's bytes, so look must copy out whatever
                    // it wants to keep.
                    look(*flatbuffers::GetRoot<Table>(bytes));
                    seen = true;
                }
                // Called last, so that look has finished and seen is set before answered() hears
                // of the reply.
                done(bytes);
            });
        });
        // A message can end with null bytes and still count as answered, so both flags are needed.
        return came && seen;
    }
    // The result code of the reply, -1 when none came.
    template <class Table, class Send>
    int resultOf(Send send) {
        // Stays -1 when look is never run, which matches none of the codes the tests expect.
        int code = -1;
        reply<Table>(send, [&code](const Table& answer) { code = answer.result(); });
        return code;
    }
    // An absent flatbuffers list is null and becomes an empty vector, so it can be compared like
    // any other.
    static std::vector<int> listOf(const flatbuffers::Vector<std::int32_t>* list) {
        return list != nullptr ? std::vector<int>(list->begin(), list->end()) : std::vector<int>{};
    }
};

// One coin pays for one play. The plays before it is put in and after it is used are refused, and
// the milestones are then claimed against that single play.
TEST_F(EventMiniGameRoutesTest, AHandPlaysTheCoinPutInAndMilestonesAreClaimedOnceReached) {
    hold(416, 1);
    start();
    using Result = proto::proto_getUserHandGameResultReply;
    const auto rock = [](auto done) { EventGames::resultEventHand(EventGames::HandGameType::ROCK, done); };
    // The player holds a coin but has not put it in, so the play is refused with 6.
    EXPECT_EQ(resultOf<Result>(rock), 6);
    ASSERT_TRUE(
        answered([](auto done) { EventGames::updateEventHand([done](bool, double) { done(nullptr); }); }));
    // The coin leaves the store when it is put in, before any hand is played.
    EXPECT_EQ(heldOnServer(416), 0);
    // The machine's hand is random, so its range is checked and the slot is derived from it: hand
    // 3 loses to rock and gives slot 2, hands 1 and 2 give 0.
    ASSERT_TRUE(reply<Result>(rock, [](const Result& play) {
        EXPECT_EQ(play.result(), 127);
        EXPECT_EQ(play.userHand(), 1);
        EXPECT_GE(play.machineHand(), 1);
        EXPECT_LE(play.machineHand(), 3);
        // Rock beats scissors only; a win pays slot 2, the one slot with a chance.
        EXPECT_EQ(play.slotIdx(), play.machineHand() == 3 ? 2 : 0);
    }));
    // An automatic play pays its own coin, and none is left.
    EXPECT_EQ(resultOf<Result>(
                  [](auto done) { EventGames::resultEventHand(EventGames::HandGameType::AUTO, done); }),
              6);

    using Claim = proto::proto_rewarUserHandGameReply;
    // Returns a sender for one claim. The type and index are copied, since the returned lambda
    // outlives this call.
    const auto claim = [](int type, int index) {
        return [type, index](auto done) {
            EventGames::rewardEventHand(type, index, [done](const char* body, int, int) { done(body); });
        };
    };
    // With one play made, the milestone at two plays and the repeating one are both refused with
    // 102.
    EXPECT_EQ(resultOf<Claim>(claim(1, 2)), 102);
    EXPECT_EQ(resultOf<Claim>(claim(2, 1)), 102);
    ASSERT_TRUE(reply<Claim>(claim(1, 1), [](const Claim& first) {
        EXPECT_EQ(first.result(), 127);
        EXPECT_EQ(listOf(first.clearMissions()), std::vector<int>{1});
    }));
    // The first milestone was just paid, so its repeat gets 106 and not the 102 of an unreached
    // one.
    EXPECT_EQ(resultOf<Claim>(claim(1, 1)), 106);
    using Read = proto::proto_readUserHandGameInfoReply;
    ASSERT_TRUE(reply<Read>([](auto done) { EventGames::readEventHand(done); },
                            [](const Read& read) {
                                // The refused plays are not counted, and the coin put in was used
                                // up by the one that ran.
                                EXPECT_EQ(read.playCount(), 1);
                                EXPECT_EQ(read.insertedCoin(), 0);
                                EXPECT_EQ(listOf(read.clearMissions()), std::vector<int>{1});
                            }));
}

// Two tickets allow two spins, which is also the number the bonus asks for. One letter is held
// from the start, so the first spin may complete the row.
TEST_F(EventMiniGameRoutesTest, ASpinTakesATicketTheLastLetterCompletesTheRowAndTheBonusComesOnce) {
    hold(50201, 2);
    hold(434, 1);
    start();
    using Spin = proto::proto_rouletteEventReply;
    const auto spin = [](auto done) { EventGames::rewardRouletteEvent(done); };
    const auto bonus = [](auto done) { EventGames::bonusRewardRouletteEvent(done); };
    // No spin has been made yet, so the bonus is refused with 10.
    EXPECT_EQ(resultOf<Spin>(bonus), 10);
    std::vector<int> indices;
    ASSERT_TRUE(reply<Spin>(spin, [&indices](const Spin& answer) {
        EXPECT_EQ(answer.result(), 127);
        EXPECT_EQ(answer.spinCount(), 1);
        // A missing list leaves indices empty, and the check in the else branch below then fails.
        if (answer.rewardList() == nullptr) return;
        // Each entry is read as a goods resource. The accessor gives null for any other kind, so
        // this relies on the wheel paying goods alone.
        for (const proto::proto_totalResourceInfo* entry : *answer.rewardList())
            indices.push_back(entry->value_as_proto_goodsResource()->index());
    }));
    // The wheel lands on its letter slot: 433 completes the row (434 is held), which pays the
    // completion first and lists the letter last; 434 is only a second one.
    if (!indices.empty() && indices.back() == 433) {
        // The 2 is the reward_idx of the completion row, and 433 is the letter that was drawn.
        EXPECT_EQ(indices, (std::vector<int>{2, 433}));
        // Completing the row uses up both letters, including the 434 held from the start.
        EXPECT_EQ(heldOnServer(433), 0);
        EXPECT_EQ(heldOnServer(434), 0);
    } else {
        EXPECT_EQ(indices, std::vector<int>{434});
        EXPECT_EQ(heldOnServer(434), 2);
    }
    EXPECT_EQ(heldOnServer(50201), 1);
    // This spin may draw either letter, so nothing but its code is checked. It takes the last
    // ticket, and the next spin gets 6.
    EXPECT_EQ(resultOf<Spin>(spin), 127);
    EXPECT_EQ(resultOf<Spin>(spin), 6);
    ASSERT_TRUE(reply<Spin>(bonus, [](const Spin& answer) {
        EXPECT_EQ(answer.result(), 127);
        EXPECT_TRUE(answer.isBonusReward());
    }));
    // The tickets were down to 0, so these are the five paid by the bonus.
    EXPECT_EQ(heldOnServer(50201), 5);
    EXPECT_EQ(resultOf<Spin>(bonus), 8);
    ASSERT_TRUE(reply<Spin>([](auto done) { EventGames::readRouletteEvent(done); },
                            [](const Spin& read) {
                                // Three spins were sent, but the one without a ticket is not
                                // counted.
                                EXPECT_EQ(read.spinCount(), 2);
                                EXPECT_TRUE(read.isBonusReward());
                            }));
}

// Reads the board before and after a choice, so the second read shows that the server stored it.
TEST_F(EventMiniGameRoutesTest, TheMinimapBoardKeepsItsChosenMainReward) {
    start();
    using Board = proto::proto_readMiniMapEventReply;
    const auto read = [](auto done) { PacketManager::EventRewards::readMiniMapEvent(done); };
    ASSERT_TRUE(reply<Board>(read, [](const Board& board) {
        // ASSERT returns from this lambda alone, which protects the lines below it from a null
        // pointer. The failure is still recorded for the test.
        ASSERT_NE(board.minimap_info(), nullptr);
        EXPECT_EQ(board.minimap_info()->main_reward_idx(), 0);
        EXPECT_EQ(board.minimap_info()->remain_time(), 3725u);
        ASSERT_NE(board.minimap_info()->tile_list(), nullptr);
        ASSERT_EQ(board.minimap_info()->tile_list()->size(), 2u);
        // The tiles keep the order of the table, so the second one is idx 8.
        EXPECT_EQ(board.minimap_info()->tile_list()->Get(1)->tile_idx(), 8);
    }));
    using Select = proto::proto_selectRewardMiniMapEventReply;
    const auto choose = [](int row) {
        return [row](auto done) { PacketManager::EventRewards::updateMinimapMainReward(row, done); };
    };
    // Row 2 lists a reward but is no main-reward candidate.
    EXPECT_EQ(resultOf<Select>(choose(2)), 13);
    // Row 1 has type 0 and is accepted, where row 2 with type 1 got 13.
    EXPECT_EQ(resultOf<Select>(choose(1)), 127);
    ASSERT_TRUE(reply<Board>(
        read, [](const Board& board) { EXPECT_EQ(board.minimap_info()->main_reward_idx(), 1); }));
}

}  // namespace
