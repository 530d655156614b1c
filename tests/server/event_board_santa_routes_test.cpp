// The local server's board game and Santa shop: what a throw, a free move and an attempt charge
// and pay, and what the server refuses of a client's asking.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collection_store.h"
#include "data/world/info_npc_shop.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "event_board_game_generated.h"
#include "event_santa_shop_generated.h"
#include "event_store.h"
#include "net/messages/event_contents_fixture.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/messages/packet_manager_town_shops.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "town_shop_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventGames = PacketManager::EventGames;

constexpr int kDice = 415;
constexpr int kBell = 417;

// A plain copy of a move's reply, so a test can compare it after the callback has returned. Each
// entry of charged and gained is {type, index, count}; a result of -1 means no reply was read.
struct Moved {
    int result = -1;
    int dice1 = 0;
    int dice2 = 0;
    int destination = 0;
    unsigned diceItems = 0;
    std::vector<std::vector<std::int64_t>> charged;
    std::vector<std::vector<std::int64_t>> gained;
};

class EventBoardSantaServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        std::string board = "[";
        for (int slot = 1; slot <= 40; ++slot) {
            // Slot 10 is the free move slot the tests try to enter, slot 7 has a kind of its own,
            // and the rest are plain. Every slot pays ten times its number, so the amount gained
            // tells which slot paid: slot 4 gives 40.
            const int kind = slot == 10 ? 2 : slot == 7 ? 3 : 1;
            board += (slot > 1 ? ",\n" : "") + std::string(R"({"group_idx": 1, "slot_idx": )") + std::to_string(slot) +
                     R"(, "slot_type": )" + std::to_string(kind) + R"(, "reward_type1": 1, "reward_idx1": 1, "reward_count1": )" +
                     std::to_string(slot * 10) + "}";
        }
        sample.addFile("event_zub_board_game.json", board + "]");
        sample.addFile("setting.json", R"([{"idx": "unlucky_event_item", "value": 417}])");
        sample.addFile("event_santa_shop.json",
                       R"([{"line": 1, "daily": 0, "reward_type": 3, "reward_idx": 415, "count": 2, "price": 3, "chance": 100},)"
                       R"( {"line": 2, "daily": 0, "reward_type": 1, "reward_idx": 1, "count": 5, "price": 2, "chance": 0},)"
                       R"( {"line": 9, "daily": 1, "reward_type": 1, "reward_idx": 2, "count": 1, "price": 4, "chance": 100}])");
        for (int index : {kDice, kBell}) {
            auto* item = new InfoItem();
            item->setIdx(index);
            GameManager::getInstance().equipment().itemList.adopt(item);
        }
    }
    // UserInfo is a singleton, so both shop lists would carry over into the next test if they were
    // not cleared.
    void TearDown() override {
        event_contents::resetPlayerValues();
        for (int list : {0, 1}) UserInfo::getInstance().getEventShopList(list)->clearShopData();
        MessageServerFixture::TearDown();
    }
    // Puts items straight into the player's store. The store is opened for this call alone and
    // closed on return; stored() likewise opens a new one, so it reads what was saved.
    void hold(std::int32_t item, std::int32_t count) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        // The 3 is the item type, the same one that leads the charged entry {3, kDice, 2}.
        ASSERT_TRUE(CollectionStore(*store).setItem(kUser, {3, item, count}));
    }
    std::int64_t stored(std::int32_t item) {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).itemCount(kUser, item);
    }
    // Sends a throw or a free move and waits for its callback. A null reply ends the wait too, but
    // leaves result at -1.
    template <class Send>
    Moved moved(Send send) {
        Moved found;
        bool called = false;
        send([&](const char* reply) {
            called = true;
            if (reply == nullptr) return;
            const auto* move = flatbuffers::GetRoot<proto::proto_executeZubBoardGameReply>(reply);
            // The braces fill the fields in the order Moved declares them and leave both lists
            // empty; the calls below then add to them.
            found = {move->result(), move->dice1(), move->dice2(), move->destination(), move->dice_items()};
            const auto listed = [](const auto* entries, auto& into) {
                // A list absent from the reply counts as empty.
                if (entries == nullptr) return;
                for (const auto* e : *entries) into.push_back({e->type(), e->index(), e->count()});
            };
            listed(move->charged(), found.charged);
            listed(move->gained(), found.gained);
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return found;
    }
    // (result, currency held) of one attempt.
    std::pair<int, unsigned> attempt(unsigned line, bool daily) {
        std::pair<int, unsigned> found{-1, 0};
        bool called = false;
        PacketManager::Event::purchaseEventItem(line, daily, [&](const char* reply) {
            called = true;
            if (reply == nullptr) return;
            const auto* answer = flatbuffers::GetRoot<proto::proto_purchaseEventItemReply>(reply);
            found = {answer->result(), answer->currency()};
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
        return found;
    }
};

TEST_F(EventBoardSantaServerTest, AFreshBoardsFirstThrowIsOneAndTwoAndPaysItsSlot) {
    seedPlayer(100, 0);
    hold(kDice, 3);
    start();
    // Dice of 1 and 2 lead from slot 1 to slot 4, which pays 40: gold goes from 100 to 140. The
    // throw costs two dice items, so one of the three remains.
    const Moved first = moved([](auto done) { EventGames::updateEventMarble(done); });
    EXPECT_EQ(first.result, 127);
    EXPECT_EQ(first.dice1, 1);
    EXPECT_EQ(first.dice2, 2);
    EXPECT_EQ(first.destination, 4);
    EXPECT_EQ(first.diceItems, 1u);
    EXPECT_EQ(first.charged, (std::vector<std::vector<std::int64_t>>{{3, kDice, 2}}));
    EXPECT_EQ(first.gained, (std::vector<std::vector<std::int64_t>>{{1, 1, 40}}));
    EXPECT_EQ(holdings().gold, 140u);
    // One dice item left: no second throw.
    EXPECT_EQ(moved([](auto done) { EventGames::updateEventMarble(done); }).result, 6);
    // The refused throw must not take the last dice item.
    EXPECT_EQ(stored(kDice), 1);
    bool read = false;
    EventGames::readEventMarble([&read](const char* reply) {
        // A null reply leaves read false, so the wait below fails instead of passing with nothing
        // checked.
        read = reply != nullptr;
        if (!read) return;
        const auto* state = flatbuffers::GetRoot<proto::proto_readZubBoardGameInfoReply>(reply);
        EXPECT_EQ(state->slot(), 4);
        EXPECT_EQ(state->pot(), 10u);
        EXPECT_FALSE(state->free_move());
    });
    EXPECT_TRUE(support::pumpMainThreadUntil([&read] { return read; }));
}

TEST_F(EventBoardSantaServerTest, AFreeMoveIsTakenOnlyWhenPendingAndNotToAFreeMoveSlot) {
    seedPlayer(0, 0);
    start();
    EXPECT_EQ(moved([](auto done) { EventGames::vacationEventMarble(12, done); }).result, 53);
    {
        // The inner scope closes this store before the next message goes to the server.
        std::unique_ptr<PlayerStore> store = openStore();
        EventStore events(*store);
        // Writes the pending move directly, so the test needs no throw that lands on slot 10.
        ASSERT_TRUE(events.setValue(kUser, "board_free_move", 1));
        ASSERT_TRUE(events.setValue(kUser, "board_slot", 38));
    }
    // Slot 10 is itself a free move slot and 41 lies past the 40 slots. Neither refusal uses up
    // the pending move, since the call to slot 3 still succeeds.
    EXPECT_EQ(moved([](auto done) { EventGames::vacationEventMarble(10, done); }).result, 53);
    EXPECT_EQ(moved([](auto done) { EventGames::vacationEventMarble(41, done); }).result, 53);
    const Moved there = moved([](auto done) { EventGames::vacationEventMarble(3, done); });
    EXPECT_EQ(there.result, 127);
    EXPECT_EQ(there.destination, 3);
    // Going from 38 to 3 passes the end of the board, yet the only gain is the 30 of slot 3.
    EXPECT_EQ(there.gained, (std::vector<std::vector<std::int64_t>>{{1, 1, 30}}));
    // Taken once: the next asks again.
    EXPECT_EQ(moved([](auto done) { EventGames::vacationEventMarble(5, done); }).result, 53);
}

TEST_F(EventBoardSantaServerTest, AnAttemptChargesItsPriceAndAWinLowersTheLinesCount) {
    seedPlayer(0, 0);
    hold(kBell, 8);
    start();
    EXPECT_EQ(attempt(2, false), std::make_pair(4, 6u));
    EXPECT_EQ(attempt(1, false), std::make_pair(1, 3u));
    // A win gives one item, although the line's count is 2; that count is the number of wins left.
    EXPECT_EQ(stored(kDice), 1);
    // The daily line is another line; a shop line asked as daily is none.
    EXPECT_EQ(attempt(1, true).first, 30);
    // The price of 4 is more than the 3 held, so the attempt is refused and nothing is charged.
    EXPECT_EQ(attempt(9, true), std::make_pair(2, 3u));
    EXPECT_EQ(stored(kBell), 3);
    bool read = false;
    // The callback ignores the reply because the checks read the lists the message has filled in
    // UserInfo.
    PacketManager::TownShops::readEventShopList([&read](const char*) { read = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&read] { return read; }));
    const auto& lines = UserInfo::getInstance().getEventShopList(0)->getShopDataList();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].count, 1);
    EXPECT_EQ(lines[0].price, 3);
    EXPECT_EQ(UserInfo::getInstance().getEventShopList(1)->getShopDataList().size(), 1u);
    EXPECT_TRUE(UserInfo::getInstance().getEventShopDayOpen());
}

}  // namespace
