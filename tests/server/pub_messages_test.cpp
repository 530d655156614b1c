/*
 * Sends the pub's guest, sales, dungeon and buff messages to a local server and checks what they
 * leave in UserInfo, in the recorded reports and reward calls, and in the server's log. The guests
 * are set up twice, as table rows for the server and as records in the client's list, and the two
 * must agree. Quest progress goes straight into the player store, before or after the server
 * starts, and decides whether a guest may rise. UserInfo is shared between tests, so what the
 * replies write there is cleared after each one.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/pub/info_pub_guest.h"
#include "data/pub/pub_tables.h"
#include "net/messages/packet_manager_pub.h"
#include "counter_store.h"
#include "server/message_server_fixture.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/pub/info_pub_today_sales.h"

namespace {

using Pub = PacketManager::Pub;

// SetUp ends with start(), so a test body can still change the player store but finds the tables
// already given to the server.
class PubServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Refusals are compared as text, so the messages the tests expect need known words: a
        // refused guest gives "Not done" and spent sales give "Sold out".
        Language::SetTextTable(0, {{"common_1004", "Error %d"}, {"common_691", "Not done"}, {"str_pirupub_64", "Sold out"}});
        // Guest 1/10 steps up on quest 1 to level 2, guest 2/20 on quest 2; guest 3/30 waits on quest 3.
        sample.addFile("piru_pub_guest.json",
                       R"([{"pub_npc_type": 1, "pub_npc_idx": 10, "listup_type": 2, "level1": 1, "level2": 1},)"
                       R"( {"pub_npc_type": 2, "pub_npc_idx": 20, "listup_type": 1, "level1": 2},)"
                       R"( {"pub_npc_type": 3, "pub_npc_idx": 30, "listup_type": 0, "level1": 3}])");
        sample.addFile("piru_pub_guest_quest.json",
                       R"([{"idx": 1, "type": 7, "type_idx": 2, "count": 5}, {"idx": 2, "type": 6, "type_idx": 101, "count": 1},)"
                       R"( {"idx": 3, "type": 2, "type_idx": 7, "count": 4}])");
        // These two meet quests 1 and 2 exactly, 5 of 5 and 1 of 1. Quest 3 gets no progress here,
        // so guest 3/30 stays refused until a test adds some.
        questProgress(7, 2, 5);
        questProgress(6, 101, 1);
        sample.addFile("character.json", R"([{"id": 101, "class": 3}])");
        sample.addFile("piru_pub_dungeon.json", R"([{"idx": 1, "num": 1}, {"idx": 2, "num": 1}])");
        // The client's own copy of the three guests. Type, index and list type repeat the rows of
        // piru_pub_guest.json above, and a change to one needs the same change in the other.
        for (const auto& [type, idx, list] : {std::tuple{1, 10, 2}, std::tuple{2, 20, 1}, std::tuple{3, 30, 0}}) {
            auto* row = new InfoPubGuest();
            row->setNpcType(type);
            row->setNpcIdx(idx);
            row->setListType(list);
            GameManager::getInstance().pub().pubGuestList.adopt(row);
        }
        // Turns each reward shown into a line of text, "addReward type index count", so a test can
        // compare both the rewards and their order.
        PacketManager::screens().addReward = [this](const StructReward& reward, bool) {
            calls.push_back("addReward " + std::to_string(reward.type) + " " + std::to_string(reward.index) + " " +
                            std::to_string(reward.count));
        };
        start();
    }
    void TearDown() override {
        // Everything the replies may have set is emptied by hand, as UserInfo outlives the fixture
        // and the next test expects a player without guests or sales.
        UserInfo& user = UserInfo::getInstance();
        user.getPubGuest().clear();
        user.getPubGuestQuest().clear();
        user.getPubTodaySales().clear();
        user.setPubLV(0);
        user.setPubGuestCount(0);
        user.setPubItemExchangeIdx(0);
        user.setPubADSHeroExchangeCount(E_CHARACTER_CLASS::RANGER, 0);
        user.setPubDungeonStage(0);
        user.setPubDungeonEnterCount(0);
        user.setPubExchangeBuffADS(0);
        MessageServerFixture::TearDown();
    }

    // The player's progress on a guest quest condition, as the store keeps it.
    void questProgress(int type, int typeIdx, int count) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        // Type and index share one key: type 7 with index 2 becomes 700002, and type 6 with index
        // 101 becomes 600101. Two conditions stay apart only while the index is below 100000.
        ASSERT_TRUE(CounterStore(*store).set(kUser, "pub_guest_quest", type * 100000LL + typeIdx, count));
    }

    // Each guest as type, index, list type and level, in the order the list holds them, so that
    // one comparison covers the whole list.
    static std::vector<std::tuple<int, int, int, int>> guests() {
        std::vector<std::tuple<int, int, int, int>> held;
        for (const InfoPubMyGuest* guest : UserInfo::getInstance().getPubGuest())
            held.emplace_back(guest->getNpcType(), guest->getNpcIdx(), guest->getListType(), guest->getLevel());
        return held;
    }
};

TEST_F(PubServerTest, TheStartUpReadsAreAnsweredFromThePlayerStore) {
    // The first take brings guest 1/10 in at level 1 and the second raises it to level 2, because
    // both levels name quest 1, which is done.
    ASSERT_TRUE(answered([](auto done) { Pub::getPubGuest(1, 10, done); }));
    ASSERT_TRUE(answered([](auto done) { Pub::getPubGuest(1, 10, done); }));
    UserInfo& user = UserInfo::getInstance();
    // Empties the client's list, so the guest found below can only have come from the reads that
    // follow.
    user.getPubGuest().clear();

    ASSERT_TRUE(answered([](auto done) { Pub::getTownPubInfo(done); }));
    ASSERT_TRUE(answered([](auto done) { Pub::getPubGuestList(done); }));
    ASSERT_TRUE(answered([](auto done) { Pub::getPubGuestQuestList(done); }));
    ASSERT_TRUE(answered([](auto done) { Pub::getTownPubCardInfo(done); }));
    ASSERT_TRUE(answered([](auto done) { Pub::getPubBonusEquipment(done); }));

    EXPECT_EQ(user.getPubLV(), 1);
    // Two takes of the same guest still make one guest.
    EXPECT_EQ(user.getPubGuestCount(), 1);
    EXPECT_EQ(guests(), (std::vector<std::tuple<int, int, int, int>>{{1, 10, 2, 2}}));
    EXPECT_EQ(user.getPubGuestQuest().size(), 2u) << "the progress the store keeps";
    EXPECT_EQ(user.getPubADSHeroExchangeCount(E_CHARACTER_CLASS::RANGER), 0);
    EXPECT_EQ(user.getPubItemExchangeIdx(), 0);

    // The log is taken after the last request, and each read must appear in it exactly once.
    const std::vector<std::string> lines = stoppedLog();
    for (const char* read : {"GET /v1/user/pub/123", "GET /v0/user/pub/guestList/123", "GET /v0/user/pub/guestquestList/123",
                             "GET /v1/user/pub/exchangeHero/123", "GET /v0/user/pub/bonusEquipment/123"})
        EXPECT_EQ(countOf(lines, read), 1u) << read;
}

TEST_F(PubServerTest, AGuestRisesOnlyOnceItsNextQuestIsDone) {
    questProgress(2, 7, 3);
    ASSERT_TRUE(answered([](auto done) { Pub::getPubGuest(3, 30, done); }));
    // A refusal still counts as an answer, so it has to be looked for in the reports and in the
    // unchanged guest list.
    EXPECT_EQ(reports, (std::vector<std::string>{"|Not done"})) << "3 of 4 wins";
    EXPECT_TRUE(guests().empty());
    reports.clear();
    // Guest 1/10 names no quest past level 2.
    for (int take = 0; take < 3; ++take) ASSERT_TRUE(answered([](auto done) { Pub::getPubGuest(1, 10, done); }));
    // Three takes give a single refusal: the first two reach levels 1 and 2, and the third finds
    // no further quest.
    EXPECT_EQ(reports, (std::vector<std::string>{"|Not done"}));
    EXPECT_EQ(guests(), (std::vector<std::tuple<int, int, int, int>>{{1, 10, 2, 2}}));
    // The fourth win is written while the server runs, and the same take now succeeds without a
    // restart.
    questProgress(2, 7, 4);
    ASSERT_TRUE(answered([](auto done) { Pub::getPubGuest(3, 30, done); }));
    EXPECT_EQ(guests().size(), 2u);
}

TEST_F(PubServerTest, AGuestTheTableLacksIsRefusedAndTheDaysSalesAreTakenOnce) {
    ASSERT_TRUE(answered([](auto done) { Pub::getPubGuest(9, 9, done); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Not done"}));
    EXPECT_TRUE(guests().empty());
    ASSERT_TRUE(answered([](auto done) { Pub::getPubGuest(2, 20, done); }));
    ASSERT_TRUE(answered([](auto done) { Pub::getPubSales(done); }));
    ASSERT_EQ(UserInfo::getInstance().getPubTodaySales().size(), 1u);
    EXPECT_TRUE(UserInfo::getInstance().getIsPubAdsSales());

    int finished = 0;
    // Waits on its own counter because this callback takes two arguments. The counter must be zero
    // before each call, or the wait would end at once on the previous answer.
    const auto finish = [&finished](bool advert) {
        Pub::finishUserPubSales(advert, [&finished](bool, const char*) { ++finished; });
        return support::pumpMainThreadUntil([&finished] { return finished > 0; });
    };
    ASSERT_TRUE(finish(true));
    // Taking the sales pays one reward of type 1, index 1 and count 200, and leaves the client's
    // list empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"addReward 1 1 200"}));
    EXPECT_TRUE(UserInfo::getInstance().getPubTodaySales().empty());
    finished = 0;
    reports.clear();
    ASSERT_TRUE(finish(false));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Sold out"}));
    // Asking again must not bring back sales that were already taken.
    ASSERT_TRUE(answered([](auto done) { Pub::getPubSales(done); }));
    EXPECT_TRUE(UserInfo::getInstance().getPubTodaySales().empty());
}

// With stage 1 cleared the read offers stage 2; entering stage 1 again makes it the one in progress.
TEST_F(PubServerTest, EnteringThePubDungeonIsCountedAndReadBack) {
    // The cleared stage is written straight into the store, since no call in this test clears one.
    std::unique_ptr<PlayerStore> store = openStore();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->run([](sqlite3* db) {
        return sqlite3_exec(db, "INSERT INTO player_counters VALUES (123, 'pub_dungeon', 2, 1)", nullptr, nullptr,
                            nullptr) == SQLITE_OK;
    }));
    ASSERT_TRUE(answered([](auto done) { Pub::getPubDungeonInfo(done); }));
    EXPECT_EQ(UserInfo::getInstance().getPubDungeonStage(), 2u);
    ASSERT_TRUE(answered([](auto done) { Pub::getEnterUserPubDungeon(1, done); }));
    // Only the advert way is used, so the two buff counts checked at the end must differ, 1 and 0.
    ASSERT_TRUE(answered([](auto done) { Pub::getPubExchangeBuff(1, done); }));
    ASSERT_TRUE(answered([](auto done) { Pub::getPubDungeonInfo(done); }));
    ASSERT_TRUE(answered([](auto done) { Pub::getPubExchangeBuffInfo(done); }));
    ASSERT_TRUE(answered([](auto done) { Pub::getPubQuestList(done); }));
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getPubDungeonStage(), 1u);
    EXPECT_EQ(user.getPubDungeonEnterCount(), 1u);
    EXPECT_EQ(user.getPubExchangeBuffADS(), 1);
    EXPECT_EQ(user.getPubExchangeBuffRuby(), 0);
}

}  // namespace
