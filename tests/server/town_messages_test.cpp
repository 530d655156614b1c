/*
 * Sends the client's town requests for quests, mail, shops, attendance and the buff to a local
 * server and checks what each one changes. A test adds its sample tables and seeds the player,
 * calls start(), then sends requests one by one through answered(), which hands over the done
 * callback that ends the wait. Results are looked for on both sides: in the client's singletons
 * and the collected reports, and in the player store, opened directly. Tests also write to that
 * store between requests to set up a state that the client has not seen, so the client's own copy
 * may need a new read or a manual change. Waits and prices are checked by moving a clock that the
 * test owns and by seeding gems just above or below a price.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "attendance_generated.h"
#include "collection_store.h"
#include "data/game_manager.h"
#include "data/mail/info_gift.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_npc_shop.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/messages/packet_manager_item_use.h"
#include "net/messages/packet_manager_mail.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/web_client.h"
#include "server/message_server_fixture.h"
#include "server/timed_offer_checks.h"
#include "state/presentation/town_shops.h"
#include "town_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using TownQuests = PacketManager::TownQuests;

// Both quests belong to giver 3 of town 101. Quest 1 counts up to 2 and pays 70 gold; quest 2 is
// judged by 500 gold held and pays 5 gems, as reward index 1 is gold and 2 is gems.
constexpr const char* kQuestRows =
    R"([{"town_idx": 101, "npc_num": 3, "quest_num": 1, "quest_type": 1, "quest_count": 2, "quest_idx": 11,
         "reward1_type": 1, "reward1_idx": 1, "reward1_count": 70},
        {"town_idx": 101, "npc_num": 3, "quest_num": 2, "quest_type": 6, "quest_count": 500, "quest_idx": 12,
         "reward1_type": 1, "reward1_idx": 2, "reward1_count": 5}])";

// Gives client and server the same town, giver and two quests, so that a request by town, giver
// and quest number means the same thing on both sides.
class TownServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The tests tell outcomes apart by the words in reports, so each message they expect has a
        // text of its own here, such as "Received" against "Received before".
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1017", "Notice"},
                                   {"common_1134", "Received before"},
                                   {"common_1564", "Not reached"},
                                   {"common_839", "Sold out"},
                                   {"common_410", "Bought"},
                                   {"common_988", "Too few"},
                                   {"common_858", "Received"},
                                   {"common_905", "Taken"}});
        sample.addFile("quest_normal.json", kQuestRows);
        // The client's copies must agree with kQuestRows: quest 1 is type 1 with a goal of 2,
        // quest 2 is type 6 with a goal of 500.
        for (int number = 1; number <= 2; ++number) {
            auto* quest = new InfoQuestNormal();
            quest->setTownIdx(101);
            quest->setNpcNum(3);
            quest->setQuestNum(number);
            quest->setQuestType(number == 2 ? 6 : 1);
            quest->setQuestCount(number == 2 ? 500 : 2);
            GameManager::getInstance().quests().questNormalList.adopt(quest);
        }
        auto* town = new InfoTown();
        town->setTownIdx(101);
        // The same object goes into the town, so what a reply writes on the giver can be read
        // through this pointer.
        giver = new InfoNpcQuest();
        giver->setTownIdx(101);
        giver->setNpcType(static_cast<int>(E_NPCTYPE::QUEST));
        giver->setNpcNum(3);
        town->addNpc(giver);
        GameManager::getInstance().world().townMap.adopt(101, town);
    }
    // These lists and counts live in a singleton, so a quest or gift left here would show up in
    // the next test's sizes.
    void TearDown() override {
        UserInfo::getInstance().clearQuestNormals();
        UserInfo::getInstance().clearNewGiftList();
        UserInfo::getInstance().setExistGift(0);
        UserInfo::getInstance().questClearCount = 0;
        MessageServerFixture::TearDown();
    }


    // Runs a request whose callback gets a result code instead of a reply body and returns that
    // code. The -1 remains if the callback never runs; done gets null because there is no body to
    // pass on.
    template <class Send>
    int finishedWith(Send send) {
        int result = -1;
        EXPECT_TRUE(answered([&](auto done) {
            send([&result, done](int code) {
                result = code;
                done(nullptr);
            });
        }));
        return result;
    }

    // Set in SetUp for each test; the quest tests read slots, done marks and waits from it.
    InfoNpcQuest* giver = nullptr;
};

TEST_F(TownServerTest, TheStartUpReadsAreAnsweredFromThePlayerStoreAndRepeatWithoutDuplicates) {
    seedPlayer(0, 10);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        TownStore town(*store);
        // The quests are taken straight in the store, and quest 1 gets a progress of 1, so the
        // client can know of them only through its reads.
        ASSERT_TRUE(town.takeQuest(kUser, 101, 3, 1));
        ASSERT_TRUE(town.takeQuest(kUser, 101, 3, 2));
        ASSERT_TRUE(town.setQuestCount(kUser, 101, 3, 1, 1));
    }
    timed_offer_checks::addOffers(sample);
    timed_offer_checks::addPlayerRecord(*openStore(), kUser);
    start();
    UserInfo& user = UserInfo::getInstance();
    // The second run must find the same two quests and one gift. A read that appended instead of
    // replacing would give four and two.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(answered([](auto done) { TownQuests::readUserQuest(done); }));
        ASSERT_TRUE(answered([](auto done) { PacketManager::Mail::readNewGift(done); }));
        ASSERT_TRUE(answered([](auto done) { PacketManager::TownShops::readReadShopPension(done); }));
        ASSERT_TRUE(answered([](auto done) { TownQuests::readUserQuestClearCount(done); }));
        const std::vector<InfoQuestNormal*> taken = user.getQuestNormalList();
        ASSERT_EQ(taken.size(), 2u);
        EXPECT_EQ(taken[0]->getProgress(), 1);
        // Released only after the last look at the quests, since the pointers must not be used
        // beyond this.
        for (InfoQuestNormal* quest : taken) quest->release();
        ASSERT_EQ(user.getNewGifts().size(), 1u);
        EXPECT_EQ(user.getNewGifts().at(0)->getRewardType(0), 1);
        EXPECT_EQ(user.getNewGifts().at(0)->getRewardIdx(0), 2);
        // The flag is 1 while a post waits and must fall to 0 on the read after the receipt.
        EXPECT_EQ(user.getExistGift(), 1);
        EXPECT_EQ(user.questClearCount, 0);
    }

    // The welcome post pays once, and its receipt opens the offers of goods gained.
    const int post = user.getNewGifts().at(0)->getGiftIdx();
    // Nothing may be open yet, or the offer 9013 found below would not prove that the receipt
    // opened it.
    EXPECT_TRUE(timed_offer_checks::openedBy(13).empty());
    ASSERT_TRUE(answered([post](auto done) { PacketManager::Mail::recvNewGift(post, false, done); }));
    EXPECT_EQ(timed_offer_checks::openedBy(13), std::vector<int>{9013});
    // The same post is asked for a second time: the report changes to "Received before" and no
    // gems are added.
    ASSERT_TRUE(answered([post](auto done) { PacketManager::Mail::recvNewGift(post, false, done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"fitted|Received", "Notice|Received before"}));
    ASSERT_TRUE(answered([](auto done) { PacketManager::Mail::readNewGift(done); }));
    EXPECT_EQ(user.getExistGift(), 0);
    // The 10 seeded gems plus one payment of 100; a second payment would give 210.
    EXPECT_EQ(holdings().gems, 110u);

    const std::vector<std::string> lines = stoppedLog();
    for (const char* read : {"GET /v0/user/quest/123", "GET /v0/user/post/readUserPostInfoList/123",
                             "GET /v1/npc/shop/buycount/123", "GET /v0/npc/questCompleteCount/123"})
        EXPECT_GE(countOf(lines, read), 2u) << read;
}

// The server's start posts follow the welcome post: rows of one post index make one post; a row
// reusing the welcome's index or lacking a kind or a count is skipped. A hero post's hero joins.
TEST_F(TownServerTest, TheStartPostsFollowTheWelcomePostAndPayTheirHeroes) {
    // Four of the eight rows count: 50 gold and 5 gems for post 3, heroes 102 and 106 for post 2.
    // The rows start with post 3, yet the list is expected in the order of the post index.
    sample.addFile("start_post.json",
                   R"([{"post": 3, "message": "mail_three", "type": 1, "idx": 1, "count": 50},
                       {"post": 2, "message": "mail_heroes", "type": 2, "idx": 102, "count": 1},
                       {"post": 3, "type": 1, "idx": 2, "count": 5},
                       {"post": 1, "type": 1, "idx": 2, "count": 9000},
                       {"post": 2, "idx": 103, "count": 1},
                       {"post": 2, "type": 2, "idx": 104, "count": 0},
                       {"post": 2, "type": 2, "idx": 106, "count": 1},
                       {"type": 2, "idx": 105, "count": 1}])");
    seedPlayer(0, 10);
    // Hero 106 is held only as pieces (a reinforce material): the post makes it join, keeping them.
    ASSERT_TRUE(CollectionStore(*openStore()).saveHero(kUser, CollectionStore::Hero{106, 0, 0, 7}));
    start();
    UserInfo& user = UserInfo::getInstance();
    ASSERT_TRUE(answered([](auto done) { PacketManager::Mail::readNewGift(done); }));
    const auto posts = user.getNewGifts();
    // The welcome post and the two made from the rows.
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts.at(0)->getGiftIdx(), 1);
    EXPECT_EQ(posts.at(0)->getRewardCount(0), 100);
    EXPECT_EQ(posts.at(1)->getGiftIdx(), 2);
    EXPECT_EQ(posts.at(1)->getRewardIdx(0), 102);
    EXPECT_EQ(posts.at(1)->getRewardIdx(1), 106);
    // An empty third slot shows that the rows of heroes 103 and 104 left nothing behind in post 2.
    EXPECT_EQ(posts.at(1)->getRewardIdx(2), 0);
    EXPECT_EQ(posts.at(2)->getGiftIdx(), 3);
    EXPECT_EQ(posts.at(2)->getRewardCount(0), 50);
    EXPECT_EQ(posts.at(2)->getRewardCount(1), 5);

    // Posts 2 and 3 are received while the welcome post stays in the box, which matters for the
    // gems counted at the end.
    ASSERT_TRUE(answered([](auto done) { PacketManager::Mail::recvNewGift(2, false, done); }));
    ASSERT_TRUE(answered([](auto done) { PacketManager::Mail::recvNewGift(3, false, done); }));
    std::unique_ptr<PlayerStore> store = openStore();
    const std::optional<CollectionStore::Hero> hero = CollectionStore(*store).hero(kUser, 102);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->evolution, 1);
    const std::optional<CollectionStore::Hero> joined = CollectionStore(*store).hero(kUser, 106);
    ASSERT_TRUE(joined);
    // Saved with zeros and 7 pieces, the hero now has evolution 1 and level 1, and the 7 pieces
    // are untouched.
    EXPECT_EQ(joined->evolution, 1);
    EXPECT_EQ(joined->level, 1);
    EXPECT_EQ(joined->piece, 7u);
    EXPECT_FALSE(CollectionStore(*store).hero(kUser, 104));
    // A player without a holdings row would read as all zeros and fail the two checks below
    // instead of dereferencing an empty optional.
    const CollectionStore::Holdings held = CollectionStore(*store).holdings(kUser).value_or(CollectionStore::Holdings{});
    EXPECT_EQ(held.gold, 50u);
    // 10 seeded plus 5 from post 3; the welcome post's 100 are missing because it was not
    // received.
    EXPECT_EQ(held.gems, 15u);
}

TEST_F(TownServerTest, ATakenQuestIsCountedFinishedOncePaidAndMarkedAtItsGiver) {
    // 800 gold already covers the 500 that quest 2 asks for, so that quest needs no progress sent
    // to the server.
    seedPlayer(800, 0);
    start();
    ASSERT_TRUE(answered([](auto done) { TownQuests::recvUserQuest(101, 3, 1, done); }));
    ASSERT_TRUE(answered([](auto done) { TownQuests::recvUserQuest(101, 3, 2, done); }));
    // Builds the sender that finishedWith expects: the quest number is bound here, and the
    // callback is passed in later.
    const auto finish = [](unsigned int quest) {
        return [quest](auto done) { TownQuests::finishUserQuest(proto::userQuestFinishType(0), false, 101, 3, quest, done); };
    };
    // Quest 1 stands at 0 of 2, so finishing it is refused with 10 and the "Not reached" notice.
    EXPECT_EQ(finishedWith(finish(1)), 10);
    EXPECT_EQ(reports, (std::vector<std::string>{"fitted|Taken", "fitted|Taken", "Notice|Not reached"}));

    // The count reaches the goal on the server; the gold quest is reached by the gold held.
    TownQuests::updateUserQuest(101, 3, 1, 2, {});
    // The update before this was given an empty callback, so this answered read is the step that
    // waits before the finish relies on the new count.
    ASSERT_TRUE(answered([](auto done) { TownQuests::readUserQuestClearCount(done); }));
    EXPECT_EQ(finishedWith(finish(1)), 0);
    EXPECT_EQ(finishedWith(finish(2)), 0);
    EXPECT_EQ(UserInfo::getInstance().questClearCount, 2);
    // Quest 1 adds its 70, and finishing quest 2 takes the 500 it asks for: 370 remain. Gold held
    // is therefore spent, not just compared.
    EXPECT_EQ(holdings().gold, 800u + 70u - 500u);
    EXPECT_EQ(holdings().gems, 5u);
    EXPECT_TRUE(UserInfo::getInstance().getQuestNormalList().empty());

    // The giver's slots are filled by this read: quests 1 and 2 in slots 0 and 1, both marked done
    // because they were finished above.
    ASSERT_TRUE(answered([](auto done) { TownQuests::readNpcQuest(101, 3, done); }));
    EXPECT_TRUE(giver->getQuestRead());
    EXPECT_EQ(giver->getQuestNum(0), 1);
    EXPECT_EQ(giver->getQuestNum(1), 2);
    EXPECT_TRUE(giver->getQuestDone(0));
    EXPECT_TRUE(giver->getQuestDone(1));
    // Reading the count once more compares the client's own 2 with the server's.
    ASSERT_TRUE(answered([](auto done) { TownQuests::readUserQuestClearCount(done); }));
    EXPECT_EQ(UserInfo::getInstance().questClearCount, 2);

    // A free refresh opens the slots again.
    ASSERT_TRUE(answered([](auto done) { TownQuests::refreshNpcQuest(proto::npcQuestUpdateType(0), 101, 3, done); }));
    EXPECT_FALSE(giver->getQuestDone(0));
}

TEST_F(TownServerTest, TheGiveUpSegmentMustBeExactlyTheFourDecimalMembers) {
    seedPlayer(0, 0);
    start();
    // One quest is taken first, so that a delete which slipped through would show in the store.
    ASSERT_TRUE(answered([](auto done) { TownQuests::recvUserQuest(101, 3, 1, done); }));
    // A plain HTTP client is used because the typed deleteUserQuest call cannot leave out a member
    // or add one.
    httplib::Client client("127.0.0.1", server->port());
    // Each case departs from the accepted form in one way: a member missing, a number in place of
    // a string, a sign, a fifth member, text after the digits, and no JSON at all.
    const struct {
        const char* segment;
        int status;
    } cases[] = {
        {R"({"useridx":"123","townidx":"101","npcnum":"3"})", 400},
        {R"({"useridx":"123","townidx":"101","npcnum":"3","questidx":1})", 400},
        {R"({"useridx":"123","townidx":"101","npcnum":"3","questidx":"-1"})", 400},
        {R"({"useridx":"123","townidx":"101","npcnum":"3","questidx":"1","x":"1"})", 400},
        {R"({"useridx":"123","townidx":"101","npcnum":"3","questidx":"1' OR '1'='1"})", 400},
        {"not json", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        // Percent-encoding keeps the quotes, braces and spaces inside one path segment, so the
        // request reaches the route and is judged by its content.
        const auto reply = client.Delete("/v0/user/quest/" + httplib::detail::encode_query_param(c.segment));
        // The result is empty when no response came back, so this must hold before the status is
        // read.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
    }
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // After all six refusals the quest is still taken.
        EXPECT_EQ(TownStore(*store).takenQuests(kUser).size(), 1u);
    }
    ASSERT_TRUE(answered([](auto done) { TownQuests::readUserQuest(done); }));
    // The client's own delete of the same quest goes through, which shows that the refusals came
    // from the form of the segment.
    ASSERT_TRUE(answered([](auto done) { TownQuests::deleteUserQuest(101, 3, 1, done); }));
    std::unique_ptr<PlayerStore> store = openStore();
    EXPECT_TRUE(TownStore(*store).takenQuests(kUser).empty());
}

// The paid raise of today's clear limit: priced at 50 gems, it starts today's count again; with
// nothing cleared today or too few gems it is refused and changes nothing.
TEST_F(TownServerTest, TheClearLimitRaiseIsPricedAndRestartsTodaysCountOnlyWhenPaid) {
    seedPlayer(0, 0);
    start();
    std::uint32_t price = 0;
    ASSERT_TRUE(answered([&price](auto done) {
        // The price arrives through a callback of its own, so done is called by hand with no body.
        TownQuests::readQuestResetPrice([&price, done](std::uint32_t asked) {
            price = asked;
            done(nullptr);
        });
    }));
    EXPECT_EQ(price, 50u);

    // At a price of 50: 120 leaves 70 and 50 leaves 0, both with the count back at 0. With nothing
    // cleared the answer is 10, and with 49 gems it is 2; count and gems then stay as seeded.
    const struct {
        const char* name;
        std::uint32_t gems;
        std::int32_t clearedToday;
        std::int32_t result;
        std::int32_t countAfter;
        std::uint32_t gemsAfter;
    } cases[] = {
        {"a raise", 120, 3, 127, 0, 70},
        {"the exact price", 50, 1, 127, 0, 0},
        {"nothing cleared today", 120, 0, 10, 0, 120},
        {"too few gems", 49, 3, 2, 3, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::unique_ptr<PlayerStore> store = openStore();
            CollectionStore collection(*store);
            // The holdings are read first and only the gems replaced, so the gold is written back
            // as it was.
            CollectionStore::Holdings held = collection.holdings(kUser).value_or(CollectionStore::Holdings{});
            held.gems = c.gems;
            ASSERT_TRUE(collection.setHoldings(kUser, held));
            ASSERT_TRUE(TownStore(*store).setFinishedToday(kUser, c.clearedToday));
        }
        // The store was written behind the client's back, so its count is set to match. The check
        // after the request then shows whether the client reset it only when the raise was paid.
        UserInfo::getInstance().questClearCount = c.clearedToday;
        std::int32_t result = -1;
        ASSERT_TRUE(answered([&result](auto done) {
            TownQuests::resetQuestCount([&result, done](std::int32_t code) {
                result = code;
                done(nullptr);
            });
        }));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(holdings().gems, c.gemsAfter);
        std::unique_ptr<PlayerStore> store = openStore();
        EXPECT_EQ(TownStore(*store).finishedToday(kUser), c.countAfter);
        // Client and server must agree after each case, refused ones included.
        EXPECT_EQ(UserInfo::getInstance().questClearCount, c.countAfter);
    }
    // The client's count follows the server's on the next read.
    ASSERT_TRUE(answered([](auto done) { TownQuests::readUserQuestClearCount(done); }));
    // The 3 comes from the last case, whose refused raise left the stored count alone.
    EXPECT_EQ(UserInfo::getInstance().questClearCount, 3);
}

// The mission tab's instant clear: paid in gems whatever the quest's progress; too few gems refuse
// it and leave the quest taken and the gems as they were.
TEST_F(TownServerTest, AnInstantClearChargesItsGemsBeforeTheGoalAndIsRefusedWithoutThem) {
    // The clear costs 100 gems, as the paid run below shows, so 99 is one too few.
    seedPlayer(0, 99);
    start();
    ASSERT_TRUE(answered([](auto done) { TownQuests::recvUserQuest(101, 3, 1, done); }));
    ASSERT_TRUE(answered([](auto done) { TownQuests::readUserQuest(done); }));
    // Differs from an ordinary finish in the finish type of 1 and the flag set to true. Quest 1
    // has no progress at this point, so only the payment can complete it.
    const auto instant = [](auto done) {
        TownQuests::finishUserQuest(proto::userQuestFinishType(1), true, 101, 3, 1, done);
    };
    // Too few gems answer with 1, not with the 10 that an unreached goal gives an ordinary finish.
    EXPECT_EQ(finishedWith(instant), 1);
    EXPECT_EQ(holdings().gems, 99u);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        EXPECT_EQ(TownStore(*store).takenQuests(kUser).size(), 1u);
        CollectionStore collection(*store);
        CollectionStore::Holdings held = collection.holdings(kUser).value_or(CollectionStore::Holdings{});
        // The gems are raised in the store between the two attempts; the quest itself is not taken
        // again.
        held.gems = 150;
        ASSERT_TRUE(collection.setHoldings(kUser, held));
    }

    EXPECT_EQ(finishedWith(instant), 0);
    // 150 - 100 = 50.
    EXPECT_EQ(holdings().gems, 50u);
    // The quest's own reward of 70 gold is paid as after an ordinary finish.
    EXPECT_EQ(holdings().gold, 70u);
    std::unique_ptr<PlayerStore> store = openStore();
    EXPECT_TRUE(TownStore(*store).takenQuests(kUser).empty());
    // A bought clear counts towards today's finished quests too.
    EXPECT_EQ(TownStore(*store).finishedToday(kUser), 1);
}

TEST_F(TownServerTest, TotalShopLinesSellOnceForTheirItemUntilTheShopIsRefreshed) {
    // The single line sells 10 of item 401 for 20 of its currency, which for this shop is item
    // 425.
    sample.addFile("town_total_shop.json",
                   R"([{"shop_type": 9, "i_type1": 3, "i_idx1": 401, "i_count1": 10, "i_price1": 20}])");
    sample.addFile("setting.json", R"([{"idx": "medalshop_init_gem", "value": 30}])");
    seedPlayer(0, 100);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // 40 pays for exactly two purchases: one before the refresh and one after it.
        CollectionStore(*store).setItemCount(kUser, 425, 40);
    }
    start();
    const auto buy = [](auto done) {
        PacketManager::TownShops::buyTownShopItem(static_cast<E_NpcShopType>(9), 0, 0, 1, 401, done);
    };
    ASSERT_TRUE(answered([](auto done) { PacketManager::TownShops::readTotalShop(static_cast<E_NpcShopType>(9), done); }));
    ASSERT_TRUE(answered(buy));
    // The 20 still held would cover this second purchase, so the refusal can only come from the
    // line being sold.
    ASSERT_TRUE(answered(buy));
    std::unique_ptr<PlayerStore> store = openStore();
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 425), 20);
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 401), 10);
    EXPECT_EQ(reports, (std::vector<std::string>{"fitted|Bought", "Notice|Sold out"}));

    ASSERT_TRUE(answered([](auto done) {
        // Refresh kind 1 is the paid one: 30 of the 100 gems go, and 70 are left.
        PacketManager::TownShops::refreshTotalShop(static_cast<E_NpcShopType>(9), proto::shopUpdateType(1), done);
    }));
    EXPECT_EQ(CollectionStore(*store).holdings(kUser)->gems, 70u);
    ASSERT_TRUE(answered(buy));
    // The refreshed line sells again and takes the last 20.
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 425), 0);
}

TEST_F(TownServerTest, TheGuildShopSellsCountsOfOneOrMoreThatTheGuildCoinsCover) {
    // One lot is 2 of item 401 for 100 of item 407, the guild coins.
    sample.addFile("guild_shop.json", R"([{"idx": 1, "p_count": 100, "r_type": 3, "r_idx": 401, "r_cnt": 2}])");
    seedPlayer(0, 0);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        CollectionStore(*store).setItemCount(kUser, 407, 250);
    }
    start();
    const auto buy = [](int count) {
        // The second callback also calls done, so the wait ends when a purchase fails and not only
        // when it succeeds.
        return [count](auto done) { PacketManager::TownShops::buyGuildShopItem(1, count, done, [done] { done(nullptr); }); };
    };
    ASSERT_TRUE(answered(buy(2)));
    std::unique_ptr<PlayerStore> store = openStore();
    // Two lots cost 200 of the 250 coins and bring 2 x 2 = 4 items.
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 407), 50);
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 401), 4);
    EXPECT_EQ(reports, (std::vector<std::string>{"|Bought"}));
    // Cleared so that the next comparison sees only what the second purchase reports.
    reports.clear();
    ASSERT_TRUE(answered(buy(1)));
    EXPECT_EQ(reports, (std::vector<std::string>{"Notice|Too few"})) << "100 coins for 50 held";
    // A count of 0 is refused as a bad request, not taken as 1.
    buy(0)([](const char*) {});
    // The purchase of 0 was sent outside answered(), so the main thread is pumped until no request
    // is open; only then is the log complete.
    support::pumpMainThreadUntil([] { return Global::Instance()->Web()->unansweredCount() == 0; });
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_GE(countOf(lines, "POST /v0/npc/townShop/purchaseItemOfTownGuildShop"), 3u) << "the refused request is sent again as any failed one";
    // Coins and items are the same as after the first purchase: neither the unaffordable lot nor
    // the count of 0 changed them.
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 407), 50);
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 401), 4);
}

TEST_F(TownServerTest, TheDailyCheckInMailsItsDayOnceAndTheNewcomersPaysAtOnce) {
    // A calendar of just two days, so the step past its end can be reached with one more take.
    sample.addFile("attendance.json", R"([{"day": 1, "reward": 1, "idx": 2, "count": 100},
        {"day": 2, "reward": 1, "idx": 2, "count": 200}])");
    sample.addFile("attendance_first.json", R"([{"day": 1, "type": 0, "reward": 1, "idx": 0, "count": 40}])");
    seedPlayer(0, 0);
    std::vector<int> days;
    // Records each day that the client hands to the attendance screen, which makes the newcomer's
    // reads visible without a screen.
    PacketManager::screens().setNewAttendIndex = [&days](int day) { days.push_back(day); };
    timed_offer_checks::addOffers(sample);
    timed_offer_checks::addPlayerRecord(*openStore(), kUser);
    start();
    std::vector<std::pair<int, int>> takes;
    // Builds a take with or without the video and keeps the result and rest time of its reply, so
    // refused takes can be compared with the accepted one.
    const auto take = [&takes](bool byAd) {
        return [&takes, byAd](auto done) {
            PacketManager::Attendance::takeAttend(byAd, [&takes, done](const char* reply) {
                const auto* taken = flatbuffers::GetRoot<proto::proto_countUpAttendanceReply>(reply);
                takes.emplace_back(taken->result(), taken->rest_time());
                done(reply);
            });
        };
    };
    ASSERT_TRUE(answered([](auto done) { PacketManager::Attendance::readAttendInfo(done); }));
    EXPECT_FALSE(UserInfo::getInstance().attendTaken);
    // The day taken opens the attendance's offers.
    EXPECT_TRUE(timed_offer_checks::openedBy(4).empty());
    ASSERT_TRUE(answered(take(false)));
    EXPECT_EQ(timed_offer_checks::openedBy(4), std::vector<int>{9004});
    ASSERT_TRUE(answered(take(false)));
    ASSERT_TRUE(answered(take(true)));
    // Only the first take is accepted. The repeat and the one with the video get 3, and the rest
    // time shows the same full day.
    EXPECT_EQ(takes, (std::vector<std::pair<int, int>>{{127, 86400}, {3, 86400}, {3, 86400}}));
    ASSERT_TRUE(answered([](auto done) { PacketManager::Attendance::readAttendInfo(done); }));
    EXPECT_TRUE(UserInfo::getInstance().attendTaken);
    ASSERT_TRUE(answered([](auto done) { PacketManager::Attendance::readNewbeeAttend(true, done); }));
    ASSERT_TRUE(answered([](auto done) { PacketManager::Attendance::readNewbeeAttend(true, done); }));
    // The second read names day 1 again, while the 40 gold below show that the day was paid once,
    // not twice.
    EXPECT_EQ(days, (std::vector<int>{1, 1}));
    // The day's gems wait in the mailbox; the newcomer's gold came at once.
    EXPECT_EQ(holdings().gems, 0u);
    EXPECT_EQ(holdings().gold, 40u);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        TownStore town(*store);
        const std::vector<TownStore::Post> posts = town.posts(kUser, {});
        // One post for three takes: the refused ones mailed nothing.
        ASSERT_EQ(posts.size(), 1u);
        ASSERT_EQ(posts[0].rewards.size(), 1u);
        EXPECT_EQ(posts[0].rewards[0].index, 2);
        EXPECT_EQ(posts[0].rewards[0].count, 100);
        // The next day, after a video, pays its reward twice; past the calendar's end the cycle starts over.
        ASSERT_TRUE(town.saveAttendance(kUser, TownStore::Attendance{1, false, 1, true}));
    }
    // The stored attendance was rewritten as a day not yet taken, so the clock need not move. Day
    // 2 pays 200, doubled by the video to 400.
    ASSERT_TRUE(answered(take(true)));
    {
        std::unique_ptr<PlayerStore> store = openStore();
        TownStore town(*store);
        const std::vector<TownStore::Post> posts = town.posts(kUser, {});
        ASSERT_EQ(posts.size(), 2u);
        EXPECT_EQ(posts[1].rewards.at(0).count, 400);
        EXPECT_EQ(town.attendance(kUser).day, 2);
        // Now day 2 is the last one taken, which is the end of the two-day calendar.
        ASSERT_TRUE(town.saveAttendance(kUser, TownStore::Attendance{2, false, 1, true}));
    }
    ASSERT_TRUE(answered(take(false)));
    {
        std::unique_ptr<PlayerStore> store = openStore();
        TownStore town(*store);
        // The day after 2 is 1 again, and without the video it pays the plain 100.
        EXPECT_EQ(town.attendance(kUser).day, 1);
        EXPECT_EQ(town.posts(kUser, {}).back().rewards.at(0).count, 100);
    }
    // Each take's reply sends the count read a moment later: the last one is answered before the stop.
    support::pumpMainThreadUntil([] { return Global::Instance()->Web()->unansweredCount() == 0; });
    const std::vector<std::string> lines = stoppedLog();
    // Five takes were sent, three accepted and two refused, and each is followed by one read of
    // the count.
    EXPECT_EQ(countOf(lines, "GET /v1/npc/shop/buycount/123"), 5u);
}

// The battle buff is sold for its price in gems, which the server takes and checks itself.
TEST_F(TownServerTest, TheBuffIsBoughtForItsPriceAndAddsTheSettingsSeconds) {
    // The price is kept as text in the table and must come out as 100 gems.
    sample.addFile("shop.json", R"([{"idx": 2001, "pricetype": 3, "price_aos": "100"}])");
    sample.addFile("setting.json", R"([{"idx": "buff_time", "value": 1800}])");
    seedPlayer(0, 150);
    start();
    // Each row holds the result, the gems left and the seconds of the two buffs, so a refusal can
    // be checked for changing nothing.
    std::vector<std::vector<int>> replies;
    const auto buy = [&replies](int product) {
        return [&replies, product](auto done) {
            PacketManager::ItemUse::usePurchaseRubyItem(
                product,
                [&replies, done](const auto& reply) {
                    // The result is read from the wrapper itself, the other values through its
                    // arrow from the reply table.
                    replies.push_back({reply.result(), reply->gems(), reply->buff_1(), reply->buff_2()});
                    done(reply.body());
                },
                [done] { done(nullptr); });
        };
    };
    ASSERT_TRUE(answered(buy(2001)));
    ASSERT_TRUE(answered(buy(2001)));
    ASSERT_TRUE(answered(buy(2002)));
    // 150 - 100 = 50 with 1800 seconds added. The second purchase finds 50 gems for a price of 100
    // and gets 2; product 2002 has no row and gets 6. Both refusals repeat the old gems and
    // seconds.
    EXPECT_EQ(replies, (std::vector<std::vector<int>>{{127, 50, 1800, 0}, {2, 50, 1800, 0}, {6, 50, 1800, 0}}));
    EXPECT_EQ(holdings().gems, 50u);
}

}  // namespace

namespace {

// The reroll is judged by the server: each kind's own wait and the price from the settings.
TEST_F(TownServerTest, ARerollKeepsItsKindsWaitAndPriceWhateverTheClientSends) {
    // The price starts at 50 and grows by 10 with each paid reroll: 50, 60, 70.
    sample.addFile("setting.json",
                   R"([{"idx": "quest_initialize_gem", "value": 50}, {"idx": "quest_initialize_gem_increment", "value": 10}])");
    std::int64_t now = 1'800'000'000;
    // The clock reads the test's variable by reference, so adding to now moves the server's time
    // without waiting.
    clock = [&now] { return now; };
    seedPlayer(0, 115);
    start();
    const auto reroll = [](int kind) {
        return [kind](auto done) { TownQuests::refreshNpcQuest(proto::npcQuestUpdateType(kind), 101, 3, done); };
    };
    ASSERT_TRUE(answered([](auto done) { TownQuests::readNpcQuest(101, 3, done); }));
    // Before any reroll both waits are 0, so the free one and the advert one are each ready at
    // once.
    EXPECT_EQ(giver->getQuestValue1(), 0);
    EXPECT_EQ(giver->getQuestValue2(), 0);

    // Free, then not again until its wait ran out.
    ASSERT_TRUE(answered(reroll(0)));
    EXPECT_EQ(giver->getQuestValue1(), 3 * 3600);
    // One minute into a wait of 10800 seconds leaves 10740, so the next free reroll must be
    // refused.
    now += 60;
    ASSERT_TRUE(answered(reroll(0)));
    // The giver is read again so that the wait comes from the server's record and not from the
    // earlier reply.
    ASSERT_TRUE(answered([](auto done) { TownQuests::readNpcQuest(101, 3, done); }));
    EXPECT_EQ(giver->getQuestValue1(), 3 * 3600 - 60) << "the refused reroll started no new wait";
    // Together with the minute before, 10860 seconds have passed since the first reroll, which is
    // more than the wait.
    now += 3 * 3600;
    ASSERT_TRUE(answered(reroll(0)));
    EXPECT_EQ(giver->getQuestValue1(), 3 * 3600);

    // Paid: 50, then 60 for the second; 115 gems pay both, not a third at 70.
    ASSERT_TRUE(answered(reroll(1)));
    EXPECT_EQ(holdings().gems, 65u);
    // The third value counts the paid rerolls, which is what raises the next price.
    EXPECT_EQ(giver->getQuestValue3(), 1);
    ASSERT_TRUE(answered(reroll(1)));
    EXPECT_EQ(holdings().gems, 5u);
    ASSERT_TRUE(answered(reroll(1)));
    // 70 are asked and 5 are held: no gems are taken, and the count below stays at 2.
    EXPECT_EQ(holdings().gems, 5u);
    EXPECT_EQ(giver->getQuestValue3(), 2);

    // The advert's wait is its own.
    ASSERT_TRUE(answered(reroll(2)));
    // The free and paid rerolls before this had not started the advert's hour; it begins only now.
    EXPECT_EQ(giver->getQuestValue2(), 3600);
    ASSERT_TRUE(answered(reroll(2)));
    ASSERT_TRUE(answered([](auto done) { TownQuests::readNpcQuest(101, 3, done); }));
    EXPECT_EQ(giver->getQuestValue2(), 3600);
    std::unique_ptr<PlayerStore> store = openStore();
    // The server keeps the count of paid rerolls as well, without the refused third.
    EXPECT_EQ(TownStore(*store).paidRefreshes(kUser, 101, 3), 2);
}


// The shop refreshes are judged by the server too: the free one waits for the shop's day, the
// advert one for its cool time, and the paid ones cost the settings' gems.
TEST_F(TownServerTest, AShopRefreshKeepsItsKindsWaitAndPriceWhateverTheClientSends) {
    // Two shops are needed: type 2 for the three kinds of refresh, and type 1 for the secret shop,
    // which has a price of its own.
    sample.addFile("town_total_shop.json",
                   R"([{"shop_type": 1, "i_type1": 3, "i_idx1": 401, "i_count1": 1, "i_price1": 5},
                       {"shop_type": 2, "i_type1": 3, "i_idx1": 401, "i_count1": 1, "i_price1": 5}])");
    sample.addFile("setting.json",
                   R"([{"idx": "medalshop_init_gem", "value": 30}, {"idx": "secretshop_initialize_gem", "value": 50}])");
    std::int64_t now = 1'800'000'000;
    clock = [&now] { return now; };
    seedPlayer(0, 100);
    start();
    const auto refresh = [](int kind) {
        return [kind](auto done) {
            PacketManager::TownShops::refreshTotalShop(static_cast<E_NpcShopType>(2), proto::shopUpdateType(kind), done);
        };
    };
    // The client's record of the shop, held through the test because the reads and refreshes write
    // their times into it.
    InfoNpcShop* medal = ::TownShops::GetTownShopInfo(2, 0, 0);
    ASSERT_TRUE(answered([](auto done) { PacketManager::TownShops::readTotalShop(static_cast<E_NpcShopType>(2), done); }));
    // The first read starts a full day of 86400 seconds, while the advert refresh has no wait yet.
    EXPECT_EQ(medal->getRefreshTime(), 86400);
    EXPECT_EQ(medal->getRefreshCoolTime(), 0);

    // Free only once the day is over.
    now += 60;
    ASSERT_TRUE(answered(refresh(0)));
    ASSERT_TRUE(answered([](auto done) { PacketManager::TownShops::readTotalShop(static_cast<E_NpcShopType>(2), done); }));
    EXPECT_EQ(medal->getRefreshTime(), 86400 - 60) << "the refused refresh restocked nothing";
    // With the earlier minute this passes the end of the day, so the free refresh is accepted and
    // a new day begins.
    now += 86400;
    ASSERT_TRUE(answered(refresh(0)));
    EXPECT_EQ(medal->getRefreshTime(), 86400);

    // The advert refresh, then its cool time.
    ASSERT_TRUE(answered(refresh(2)));
    EXPECT_EQ(medal->getRefreshCoolTime(), 3600);
    // Ten seconds later the advert refresh is still waiting; had it been accepted, the time below
    // would read 3600 again and not 3590.
    now += 10;
    ASSERT_TRUE(answered(refresh(2)));
    ASSERT_TRUE(answered([](auto done) { PacketManager::TownShops::readTotalShop(static_cast<E_NpcShopType>(2), done); }));
    EXPECT_EQ(medal->getRefreshCoolTime(), 3590);

    // Paid at "medalshop_init_gem"; the secret shop at "secretshop_initialize_gem".
    ASSERT_TRUE(answered(refresh(1)));
    // 100 - 30 = 70. The paid refresh goes through although the free and the advert waits are both
    // still running.
    EXPECT_EQ(holdings().gems, 70u);
    ASSERT_TRUE(answered([](auto done) { PacketManager::TownShops::updateNpcSecretShop(done); }));
    // 70 - 50 = 20, which no longer covers a second refresh at 50.
    EXPECT_EQ(holdings().gems, 20u);
    ASSERT_TRUE(answered([](auto done) { PacketManager::TownShops::updateNpcSecretShop(done); }));
    EXPECT_EQ(holdings().gems, 20u) << "too few gems: nothing charged";
}

// A costume is sold once, only when the shop sells it: a price and no event.
TEST_F(TownServerTest, TheCostumeShopSellsOnlyItsOwnCostumesAndEachOnce) {
    // Costume 1 is the only one for sale: 2 belongs to an event and 4 has no price.
    sample.addFile("character_costume.json",
                   R"([{"idx": 1, "character_id": 101, "price": 500, "event_type": 0},
                       {"idx": 2, "character_id": 101, "price": 800, "event_type": 3},
                       {"idx": 4, "character_id": 101, "price": 0, "event_type": 0}])");
    seedPlayer(0, 0);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // Item 406 pays for costumes. 1200 would cover two purchases at 500, so the refusal of the
        // second cannot come from a lack of it.
        CollectionStore(*store).setItemCount(kUser, 406, 1200);
    }
    start();
    const auto buy = [](int costume) {
        return [costume](auto done) {
            PacketManager::TownShops::buyTownShopItem(static_cast<E_NpcShopType>(5), 0, 0, costume, 0, done);
        };
    };
    // Costume 9 has no row at all, beside the event one and the unpriced one.
    for (int refused : {2, 4, 9}) {
        SCOPED_TRACE(refused);
        // A refused purchase still gets its answer, so the refusal is proved by the unchanged 1200
        // below and not by this check.
        ASSERT_TRUE(answered(buy(refused)));
    }
    std::unique_ptr<PlayerStore> store = openStore();
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 406), 1200);
    ASSERT_TRUE(answered(buy(1)));
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 406), 700);
    ASSERT_TRUE(answered(buy(1)));
    EXPECT_EQ(CollectionStore(*store).itemCount(kUser, 406), 700) << "owned already";
    // Only the last report is compared, as the earlier attempts may have left entries of their
    // own.
    EXPECT_EQ(reports.back(), "Notice|Sold out");
}

}  // namespace
