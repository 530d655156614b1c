/*
 * Sends the item requests, from opening boxes to sales, buffs and exchanges, to a local server and
 * compares each reply with what the player's store holds afterwards. The fixture writes small
 * tables whose draws are mostly certain, then starts the server with one player. A test puts items
 * straight into the store, sends a request through ask, which waits for the answer, and reads the
 * store again with held. Refusals are checked from both sides: the result code, and that nothing
 * was spent or gained.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "creature_store.h"
#include "item_generated.h"
#include "net/messages/packet_manager_item_use.h"
#include "reward_generated.h"
#include "server/equipment_messages_fixture.h"
#include "server/timed_offer_checks.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using ItemUse = PacketManager::ItemUse;

// A start box of two item rows, an equipment box of three pieces, a sellable item, a buff item,
// a shop day item and an exchange box.
class ItemUseMessagesTest : public EquipmentMessagesFixture {
protected:
    // The tables are written before startWithPlayer, so the server starts with them in place. The
    // player begins with 100 gold, which the sale test counts on.
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        // The numbers return in the tests: item 104 sells at 1000 each, buff 2001 lasts 3600
        // seconds, and 32020 is exchanged for 33005.
        sample.addFile("item.json", R"([
            {"idx": 30001, "type": 4, "price": 0}, {"idx": 31001, "type": 4, "price": 0},
            {"idx": 104, "type": 1, "price": 1000}, {"idx": 2001, "type": 2, "value": 3600},
            {"idx": 1102, "type": 1}, {"idx": 32020, "type": 4, "price": 10, "gain_item_type": 3,
             "gain_item_idx": 33005}, {"idx": 1104, "type": 1}, {"idx": 1105, "type": 1},
            {"idx": 30015, "type": 4, "price": 0}, {"idx": 30101, "type": 4, "price": 0}])");
        // Creature box 30101 gives only creatures of rarity 2: creature 3005.
        sample.addFile("zuvuvor_summon_probability.json",
                       R"([{"idx": 30101, "per_1": 0, "per_2": 1, "per_3": 0, "per_4": 0, "per_5": 0}])");
        sample.addFile("zuvuvor.json", R"([{"id": 3001, "rarity": 1}, {"id": 3005, "rarity": 2}])");
        // Each row gives the number of draws per box and, through ed_idx, the row set to draw
        // from: 31001 yields three pieces of equipment from equipment_drop row 1, the others one
        // draw from summon_probability.
        sample.addFile("summon.json", R"([{"idx": 30001, "count": 1, "type": 3, "ed_idx": 30001},
                                          {"idx": 31001, "count": 3, "type": 2, "ed_idx": 1},
                                          {"idx": 30015, "count": 1, "type": 3, "ed_idx": 30015}])");
        // Box 30001 is the one real draw, 0.6 against 0.4, so tests that open it without a choice
        // must accept either row. A choice names the row by num, but in 30015, which holds a hero,
        // by the hero's i_idx.
        sample.addFile("summon_probability.json", R"([
            {"idx": 30001, "num": 1, "i_type": 3, "i_idx": 1104, "i_count": 2, "i_per": 0.6},
            {"idx": 30001, "num": 2, "i_type": 3, "i_idx": 1105, "i_count": 1, "i_per": 0.4},
            {"idx": 30015, "num": 1, "i_type": 2, "i_idx": 1001, "i_count": 1, "i_per": 1.0}])");
        sample.addFile("equipment_drop.json", R"([{"idx": 1, "eg_per1": 1.0}])");
        sample.addFile("equipment.json", R"([{"idx": 1010101, "type_main": 1, "type_sub": 1, "grade": 1}])");
        timed_offer_checks::addOffers(sample);
        startWithPlayer(100);
    }

    template <class Reply, class Read, class Send>
    bool ask(Send send, Read read) {
        // Reply is named by the caller, the other types are deduced. True means that an answer or
        // a failure came back, not that the request succeeded; callers start their result at -1 or
        // their lists empty, so a failure shows up in the checks that follow.
        bool answered = false;
        send([&](const VerifiedReply<Reply>& reply) {
            read(reply);
            answered = true;
        }, [&] { answered = true; });
        return until([&] { return answered; });
    }
    std::int64_t held(int item) { return equip->itemCount(kUser, item); }
};

TEST_F(ItemUseMessagesTest, BoxesOpenFromTheSummonTablesAndTheBagRefusesWhatDoesNotFit) {
    ASSERT_TRUE(equip->setItemCount(kUser, 30001, 3));
    int result = -1;
    std::int32_t left = -1;
    std::vector<std::string> gained;
    ASSERT_TRUE((ask<ItemUse::OpenReply>(
        [](auto done, auto failed) { ItemUse::openBoxes(30001, 0, 2, done, failed); },
        [&](const VerifiedReply<ItemUse::OpenReply>& reply) {
            result = reply.result();
            if (reply->box()) left = reply->box()->count();
            // Rewards are a union, and value_as_proto_goodsResource gives null for an entry of
            // another kind, which is then skipped.
            for (const proto::proto_totalResourceInfo* entry : *reply->rewards())
                if (const auto* goods = entry->value_as_proto_goodsResource())
                    gained.push_back(std::to_string(goods->index()) + "x" + std::to_string(goods->count()));
        })));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(held(30001), 1);
    // Two boxes give two entries, even when both draw the same row.
    ASSERT_EQ(gained.size(), 2u);
    // The store must match whatever was drawn: two draws of 1104 make 4 items, one of each row
    // makes 3, and two of 1105 make 2.
    EXPECT_EQ(held(1104) + held(1105), (gained[0] == "1104x2" ? 2 : 1) + (gained[1] == "1104x2" ? 2 : 1));

    struct Refused {
        int box, count;
        std::int32_t base;
        int result;
    };
    ASSERT_TRUE(equip->setItemCount(kUser, 31001, 2));
    // The first case asks for two boxes with one held and plenty of room. The second holds enough
    // boxes but has room for 2 pieces where one box gives 3. Each has its own result code, 3 and
    // 7.
    for (const Refused& r : {Refused{30001, 2, 50, 3}, Refused{31001, 1, 2, 7}}) {
        // Reads the whole purse, changes the room alone and writes it back, so gold and the rest
        // stay as they were.
        CollectionStore::Holdings purse = *equip->holdings(kUser);
        purse.inventoryBase = r.base;
        ASSERT_TRUE(equip->setHoldings(kUser, purse));
        ASSERT_TRUE((ask<ItemUse::OpenReply>([&](auto done, auto failed) { ItemUse::openBoxes(r.box, 0, r.count, done, failed); },
                                             [&](const VerifiedReply<ItemUse::OpenReply>& reply) { result = reply.result(); })));
        EXPECT_EQ(result, r.result) << r.box;
    }
    // A refused box is not spent, and no piece is kept either: the two that would have fitted are
    // not given.
    EXPECT_EQ(held(31001), 2);
    EXPECT_TRUE(equip->pieces(kUser).empty());
}

TEST_F(ItemUseMessagesTest, SalesBuffsDaysAndExchangesSpendWhatThePlayerHolds) {
    ASSERT_TRUE(equip->setItemCount(kUser, 104, 5));
    ASSERT_TRUE(equip->setItemCount(kUser, 2001, 1));
    ASSERT_TRUE(equip->setItemCount(kUser, 1102, 1));
    ASSERT_TRUE(equip->setItemCount(kUser, 32020, 7));
    int result = -1;
    std::uint32_t gold = 0;
    ASSERT_TRUE((ask<ItemUse::SellReply>([](auto done, auto failed) { ItemUse::sellItem(104, 3, done, failed); },
                                         [&](const VerifiedReply<ItemUse::SellReply>& reply) {
                                             result = reply.result();
                                             gold = reply->gold();
                                         })));
    EXPECT_EQ(result, 0);
    // The reply carries what the sale brought in, 3 times 1000; the store holds that plus the
    // starting 100.
    EXPECT_EQ(gold, 3000u);
    EXPECT_EQ(held(104), 2);
    EXPECT_EQ(equip->holdings(kUser)->gold, 3100u);
    // Only 2 are left after the first sale, so selling 3 again is refused instead of selling what
    // remains.
    ASSERT_TRUE((ask<ItemUse::SellReply>([](auto done, auto failed) { ItemUse::sellItem(104, 3, done, failed); },
                                         [&](const VerifiedReply<ItemUse::SellReply>& reply) { result = reply.result(); })));
    EXPECT_EQ(result, 6);

    std::int32_t seconds = 0;
    // The single buff item is used up in the first round, so the second is refused with 6. Using
    // an item answers 127 on success, where opening and selling answer 0.
    for (int expected : {127, 6}) {
        ASSERT_TRUE((ask<ItemUse::BuffReply>([](auto done, auto failed) { ItemUse::useBuff(2001, done, failed); },
                                             [&](const VerifiedReply<ItemUse::BuffReply>& reply) {
                                                 result = reply.result();
                                                 // Read only on success, so the refused second round
                                                 // leaves the 3600 of the first in place.
                                                 if (reply.succeeded()) seconds = reply->buff_1();
                                             })));
        EXPECT_EQ(result, expected);
    }
    EXPECT_EQ(held(2001), 0);
    EXPECT_EQ(seconds, 3600);

    // Starts at a value the reply cannot be expected to give, so the 0 checked below must have
    // come from the server.
    std::uint32_t count = 99;
    ASSERT_TRUE((ask<ItemUse::UseReply>([](auto done, auto failed) { ItemUse::useItem(1102, done, failed); },
                                        [&](const VerifiedReply<ItemUse::UseReply>& reply) {
                                            result = reply.result();
                                            count = reply->count();
                                        })));
    EXPECT_EQ(result, 127);
    EXPECT_EQ(count, 0u);

    ASSERT_TRUE((ask<ItemUse::SwapReply>([](auto done, auto failed) { ItemUse::swapItem(32020, 4, done, failed); },
                                         [&](const VerifiedReply<ItemUse::SwapReply>& reply) { result = reply.result(); })));
    EXPECT_EQ(result, 127);
    // The exchange is one for one: 4 of the 7 are spent and 4 of item 33005 arrive.
    EXPECT_EQ(held(32020), 3);
    EXPECT_EQ(held(33005), 4);
    // Item 104 has no gain item in its table row. Two are still held, so the refusal is about the
    // kind of item and not a shortage.
    ASSERT_TRUE((ask<ItemUse::SwapReply>([](auto done, auto failed) { ItemUse::swapItem(104, 1, done, failed); },
                                         [&](const VerifiedReply<ItemUse::SwapReply>& reply) { result = reply.result(); })));
    EXPECT_EQ(result, 50);
}

// The chosen hero of a selection box joins the collection once; the next one adds its piece.
TEST_F(ItemUseMessagesTest, AChosenHeroIsKeptAndMarkedNewOnlyTheFirstTime) {
    ASSERT_TRUE(equip->setItemCount(kUser, 30015, 2));
    ASSERT_FALSE(equip->hero(kUser, 1001));
    // One box is opened per round: the first brings the hero in and marks it new, the second finds
    // it already there.
    for (int mark : {1, 0}) {
        SCOPED_TRACE(mark);
        std::vector<int> marks;
        std::vector<std::string> gained;
        ASSERT_TRUE((ask<ItemUse::OpenReply>(
            [](auto done, auto failed) { ItemUse::openBoxes(30015, 1001, 1, done, failed); },
            [&](const VerifiedReply<ItemUse::OpenReply>& reply) {
                // The marks may be missing from a reply. The list then stays empty and the
                // comparison below fails, instead of a null being read.
                if (reply->marks())
                    for (std::uint8_t m : *reply->marks()) marks.push_back(m);
                for (const proto::proto_totalResourceInfo* entry : *reply->rewards())
                    if (const auto* goods = entry->value_as_proto_goodsResource())
                        gained.push_back(std::to_string(goods->type()) + ":" + std::to_string(goods->index()));
            })));
        // The reward is listed as the hero both times, even though the second one is stored as a
        // piece; only the mark tells them apart.
        EXPECT_EQ(gained, std::vector<std::string>{"2:1001"});
        EXPECT_EQ(marks, std::vector<int>{mark});
    }
    const std::optional<CollectionStore::Hero> hero = equip->hero(kUser, 1001);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->piece, 1u);
    EXPECT_EQ(held(30015), 0);
}

// The choice comes from the player: a hero the box does not offer, or a row it lacks, gives
// nothing and leaves the box held; a row the box has is given as that row, never as a hero.
TEST_F(ItemUseMessagesTest, AChoiceTheBoxDoesNotOfferGivesNothingAndKeepsTheBox) {
    ASSERT_TRUE(equip->setItemCount(kUser, 30015, 1));
    ASSERT_TRUE(equip->setItemCount(kUser, 30001, 1));
    // Box 30015 offers hero 1001 alone, so 1002 and 2 are both outside it. Box 30001 has rows 1
    // and 2: 7 is no row, and 1104 is the item inside row 1, not a row number.
    const struct {
        int box;
        int choice;
    } refused[] = {{30015, 1002}, {30015, 2}, {30001, 1104}, {30001, 7}};
    for (const auto& open : refused) {
        SCOPED_TRACE(std::to_string(open.box) + " choosing " + std::to_string(open.choice));
        int result = -1;
        ASSERT_TRUE((ask<ItemUse::OpenReply>(
            [&](auto done, auto failed) { ItemUse::openBoxes(open.box, open.choice, 1, done, failed); },
            [&](const VerifiedReply<ItemUse::OpenReply>& reply) { result = reply->result(); })));
        EXPECT_NE(result, 0);
        EXPECT_EQ(held(open.box), 1);
    }
    EXPECT_FALSE(equip->hero(kUser, 1002));
    EXPECT_FALSE(equip->hero(kUser, 2));
    // Only a box opened opens the offers of goods gained.
    EXPECT_TRUE(timed_offer_checks::openedBy(13).empty());
    std::vector<std::string> gained;
    ASSERT_TRUE((ask<ItemUse::OpenReply>(
        [](auto done, auto failed) { ItemUse::openBoxes(30001, 2, 1, done, failed); },
        [&](const VerifiedReply<ItemUse::OpenReply>& reply) {
            for (const proto::proto_totalResourceInfo* entry : *reply->rewards())
                if (const auto* goods = entry->value_as_proto_goodsResource())
                    gained.push_back(std::to_string(goods->type()) + ":" + std::to_string(goods->index()));
        })));
    EXPECT_EQ(gained, std::vector<std::string>{"3:1105"});
    EXPECT_EQ(held(30001), 0);
    EXPECT_EQ(timed_offer_checks::openedBy(13), std::vector<int>{9013});
    EXPECT_FALSE(equip->hero(kUser, 2));
}

// Before, a creature box listed its creature but the store kept nothing, so the next creature
// list read lost it. The first creature joins at level 1; the same creature again is a piece.
TEST_F(ItemUseMessagesTest, ACreatureBoxKeepsItsCreatureAndARepeatAddsAPiece) {
    ASSERT_TRUE(equip->setItemCount(kUser, 30101, 2));
    // Opened on the same player store as the server, so it reads what the openings really stored
    // and not just what the replies list.
    CreatureStore creatures(*players);
    ASSERT_FALSE(creatures.creature(kUser, 3005));
    for (int pieces : {0, 1}) {
        SCOPED_TRACE(pieces);
        std::vector<std::string> gained;
        ASSERT_TRUE((ask<ItemUse::OpenReply>(
            [](auto done, auto failed) { ItemUse::openBoxes(30101, 0, 1, done, failed); },
            [&](const VerifiedReply<ItemUse::OpenReply>& reply) {
                for (const proto::proto_totalResourceInfo* entry : *reply->rewards())
                    if (const auto* goods = entry->value_as_proto_goodsResource())
                        gained.push_back(std::to_string(goods->type()) + ":" + std::to_string(goods->index()));
            })));
        // Creature 3001 has rarity 1, whose share is 0, so the draw can only give 3005 and the
        // expected text is fixed.
        EXPECT_EQ(gained, std::vector<std::string>{"17:3005"});
        const std::optional<CreatureStore::Creature> creature = creatures.creature(kUser, 3005);
        ASSERT_TRUE(creature);
        EXPECT_EQ(creature->level, 1);
        // Read from the store again after each opening: the first adds the creature with no
        // pieces, the second leaves its level at 1 and adds one piece.
        EXPECT_EQ(creature->pieces, pieces);
    }
    EXPECT_EQ(held(30101), 0);
}

}  // namespace
