/*
 * Exercises PacketManager::Pub from outside: a test scripts a FlatBuffers reply for a path, calls
 * a message method, then checks the sent request and what changed in UserInfo. Replies come from
 * the fixture's server, and handled() yields how often the callback ran. handled() also sends a
 * request of its own to /v0/test/settle/123, so message requests made through it sit at even
 * positions in server.requests(). UserInfo, GameManager and the text table are shared beyond one
 * test, so SetUp seeds rows and texts, and TearDown clears the pub state. A derived fixture adds a
 * dungeon, a floor and two tiles for the tile messages.
 */
#include "net/messages/packet_manager_pub.h"

#include <list>
#include <string>
#include <tuple>
#include <vector>

#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/pub_tables.h"
#include "net/messages/message_reply_fixture.h"
#include "pub_generated.h"
#include "reward_generated.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/pub/info_pub_my_quest.h"
#include "state/pub/info_pub_today_sales.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Pub = PacketManager::Pub;
using GuestTuple = std::tuple<int, int, int, int>;

class PubMessagesTest : public MessageReplyFixture {
protected:
    void SetUp() override {
        MessageReplyFixture::SetUp();
        // The field position lives in the UserInfo singleton and some tests overwrite it, so it is
        // saved here and put back in TearDown.
        savedX = UserInfo::getInstance().fieldX;
        savedY = UserInfo::getInstance().fieldY;
        // These are the three texts that failure toasts are checked against. The %d in the first
        // takes the reply's result code, so result 5 gives "Error 5".
        Language::SetTextTable(0, {{"common_1004", "Error %d"}, {"common_691", "Not done"}, {"str_pirupub_64", "Sold out"}});
        // Two known guests with different list types, 2 and 1. The list type is absent from the
        // scripted guest replies, so finding it on a held guest proves that the table row was
        // looked up.
        addGuestRow(1, 10, 2);
        addGuestRow(2, 20, 1);
    }
    void TearDown() override {
        // Pub state is emptied before the base fixture tears down. A list left filled here would
        // still be in the singleton when the next test starts and would upset its size checks.
        UserInfo& user = UserInfo::getInstance();
        user.getPubGuest().clear();
        user.getPubGuestQuest().clear();
        user.getPubQuest().clear();
        user.getPubTodaySales().clear();
        user.getPubDungeonFloor().clear();
        user.setPubDungeonStage(0);
        user.setPubDungeonFloorNum(0);
        user.fieldX = savedX;
        user.fieldY = savedY;
        MessageReplyFixture::TearDown();
    }

    int savedX = 0;
    int savedY = 0;

    static void addGuestRow(int npcType, int npcIdx, int listType) {
        auto* row = new InfoPubGuest();
        row->setNpcType(npcType);
        row->setNpcIdx(npcIdx);
        row->setListType(listType);
        // The row is handed to the table with no release() afterwards, unlike the objects given to
        // pushBack elsewhere in this fixture, which are released by their creator.
        GameManager::getInstance().pub().pubGuestList.adopt(row);
    }

    // Flattens the held guests, in list order, to (type, index, list type, level), so one
    // comparison covers content, order and length. A reply entry {1, 10, 3} for the seeded row
    // shows up here as {1, 10, 2, 3}: the 2 is from the table, the 3 from the reply.
    static std::vector<GuestTuple> guests() {
        std::vector<GuestTuple> held;
        for (const InfoPubMyGuest* guest : UserInfo::getInstance().getPubGuest())
            held.emplace_back(guest->getNpcType(), guest->getNpcIdx(), guest->getListType(), guest->getLevel());
        return held;
    }

    void answerGuest(std::int32_t result, bool withGuest, proto::proto_pubGuestInfo guest = {1, 10, 4}) {
        // Capturing by value matters: &guest then points at the lambda's own copy, which stays
        // valid however late the reply is built. A null pointer leaves the struct out of the
        // reply, which is how a result without a guest is scripted.
        answer("POST", "/v0/user/pub/getUserPubGuest", [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_getUserPubGuestReply(fbb, result, withGuest ? &guest : nullptr);
        });
    }

    // A sales reply of that result with `rewards` gold rewards and an empty holder.
    void answerSales(std::int32_t result, int rewards) {
        // With rewards = 2 the reply carries amounts 100 and 200 plus the empty holder, three
        // entries in total, of which two should be granted. FlatBuffers forbids nesting table
        // construction, so the goods are finished first, then the resource info, then the holder.
        answer("POST", "/v1/user/pub/finishUserPubSales", [=](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_pubSalesReward>> holders;
            for (int i = 0; i < rewards; ++i) {
                const auto goods = proto::Createproto_goodsResource(fbb, 1, 1, 100 * (i + 1));
                holders.push_back(proto::Createproto_pubSalesReward(
                    fbb, 1, i + 1, proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                              goods.Union())));
            }
            // A holder without its reward gives nothing.
            holders.push_back(proto::Createproto_pubSalesReward(fbb));
            return proto::Createproto_finishUserPubSalesReplyDirect(fbb, result, &holders);
        });
    }

    // The body of the request at that place, kept for the test's length.
    template <class Table>
    const Table* sentTable(std::size_t at) {
        // GetRoot copies nothing; the returned table points into the buffer. The body is therefore
        // stored in the fixture first, and at() throws if no request was recorded at that
        // position.
        sentBodies.push_back(server.requests().at(at).body);
        return flatbuffers::GetRoot<Table>(sentBodies.back().data());
    }
    // A list, not a vector: adding an element never moves the earlier strings, so tables returned
    // by previous sentTable calls stay readable.
    std::list<std::string> sentBodies;

    static void holdOneSale() {
        auto* sale = new InfoPubTodaySales();
        UserInfo::getInstance().getPubTodaySales().pushBack(sale);
        // Gives up the creator's reference once the list has the sale, leaving the list as its
        // holder until it is cleared.
        sale->release();
    }
};

TEST_F(PubMessagesTest, ThePubReadsStoreEveryField) {
    // Nearly every value in this reply differs from its neighbours, so a field stored in the wrong
    // place shows up in the checks below.
    answer("GET", "/v1/user/pub/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readPubReply(fbb, 3, 450, 2, 70, true, 120, 5, 2);
    });
    answer("GET", "/v1/user/pub/exchangeHero/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // The ten numbers are five pairs of exchange count and advert count, one pair per hero
        // class. The first, third and fifth pairs are checked below: 1 and 2, 5 and 6, 9 and 10. A
        // shift by one field or one class would break them.
        return proto::Createproto_readPubExchangeHeroReply(fbb, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    });
    answer("GET", "/v0/user/pub/bonusEquipment/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readPubBonusEquipmentReply(fbb, 31, 600, 300);
    });
    answer("GET", "/v1/user/pub/exchangeBuff/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readPubExchangeBuffReply(fbb, 4, 1);
    });
    EXPECT_EQ(handled([](auto done) { Pub::getTownPubInfo(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::getTownPubCardInfo(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::getPubBonusEquipment(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::getPubExchangeBuffInfo(done); }), 1);

    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getPubLV(), 3);
    EXPECT_EQ(user.getPubEXP(), 450);
    EXPECT_EQ(user.getPubLevelUpItemCount(), 2u);
    EXPECT_EQ(user.getPubDayContribute(), 70u);
    EXPECT_TRUE(user.getIsContributeAtPub());
    EXPECT_EQ(user.getPubAdsContributeSeconds(), 120);
    EXPECT_EQ(user.getPubGuestCount(), 5);
    EXPECT_EQ(user.getPubQuestCount(), 2);
    const struct {
        E_CHARACTER_CLASS heroClass;
        int exchanges;
        int adverts;
    } classes[] = {{E_CHARACTER_CLASS::TANKER, 1, 2},
                   {E_CHARACTER_CLASS::RANGER, 5, 6},
                   {E_CHARACTER_CLASS::HEALER, 9, 10}};
    for (const auto& c : classes) {
        SCOPED_TRACE(static_cast<int>(c.heroClass));
        EXPECT_EQ(user.getPubHeroExchangeCount(c.heroClass), c.exchanges);
        EXPECT_EQ(user.getPubADSHeroExchangeCount(c.heroClass), c.adverts);
    }
    EXPECT_EQ(user.getPubItemExchangeIdx(), 31);
    EXPECT_EQ(user.getPubItemExchangeSeconds(), 600);
    EXPECT_EQ(user.getPubADSItemExchangeSeconds(), 300);
    EXPECT_EQ(user.getPubExchangeBuffRuby(), 4);
    EXPECT_EQ(user.getPubExchangeBuffADS(), 1);
    for (const auto& request : server.requests()) {
        // The fixture's settle request is exempt, since only the pub reads have to be GETs.
        if (request.path != "/v0/test/settle/123") {
            EXPECT_EQ(request.method, "GET") << request.path;
        }
    }
}

TEST_F(PubMessagesTest, TheGuestListKeepsOnlyGuestsTheTableKnowsInReplyOrder) {
    answer("GET", "/v0/user/pub/guestList/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // The middle entry, type 9 index 99, has no table row and must be dropped without
        // disturbing the order of the two around it.
        const std::vector<proto::proto_pubGuestInfo> list{{1, 10, 3}, {9, 99, 1}, {2, 20, 5}};
        return proto::Createproto_readPubGuestListReplyDirect(fbb, &list);
    });
    EXPECT_EQ(handled([](auto done) { Pub::getPubGuestList(done); }), 1);
    EXPECT_EQ(guests(), (std::vector<GuestTuple>{{1, 10, 2, 3}, {2, 20, 1, 5}}));
    // A second read replaces the list.
    EXPECT_EQ(handled([](auto done) { Pub::getPubGuestList(done); }), 1);
    // The scripted reply serves both reads. Appending in place of replacing would leave four
    // guests here.
    EXPECT_EQ(guests().size(), 2u);
}

TEST_F(PubMessagesTest, TakingAGuestUpdatesAHeldOneAddsAKnownOneAndToastsFailures) {
    answer("GET", "/v0/user/pub/guestList/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_pubGuestInfo> list{{1, 10, 3}};
        return proto::Createproto_readPubGuestListReplyDirect(fbb, &list);
    });
    // Holds guest (1, 10) at level 3 first, so that the next reply, at level 4, has something to
    // update.
    handled([](auto done) { Pub::getPubGuestList(done); });

    answerGuest(127, true);
    EXPECT_EQ(handled([](auto done) { Pub::getPubGuest(1, 10, done); }), 1);
    EXPECT_EQ(guests(), (std::vector<GuestTuple>{{1, 10, 2, 4}}));
    // Position 2, because the list read and its settle request took 0 and 1. The copy keeps the
    // body's bytes alive for the table read from it below.
    const support::RecordedRequest sent = server.requests().at(2);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/v0/user/pub/getUserPubGuest");
    const auto* body = flatbuffers::GetRoot<proto::proto_getUserPubGuest>(sent.body.data());
    EXPECT_EQ(body->npc_type(), 1u);
    EXPECT_EQ(body->npc_index(), 10u);
    EXPECT_EQ(body->header()->user_index(), kUser);

    // The cases build on each other: `after` is the whole list at that point, so guest (2, 20)
    // added by the first case stays in the later ones. The two failing replies carry level 9 for a
    // held guest, and its level must remain 4. A guest without a table row is ignored with no
    // toast.
    const struct {
        const char* name;
        std::int32_t result;
        bool withGuest;
        proto::proto_pubGuestInfo guest;
        std::vector<GuestTuple> after;
        std::vector<std::string> shown;
    } cases[] = {
        {"a new known guest", 127, true, {2, 20, 1}, {{1, 10, 2, 4}, {2, 20, 1, 1}}, {}},
        {"a guest the table lacks", 127, true, {7, 7, 1}, {{1, 10, 2, 4}, {2, 20, 1, 1}}, {}},
        {"success without a guest", 127, false, {}, {{1, 10, 2, 4}, {2, 20, 1, 1}}, {}},
        {"not yet", 102, true, {1, 10, 9}, {{1, 10, 2, 4}, {2, 20, 1, 1}}, {"|Not done"}},
        {"unknown code", 5, true, {1, 10, 9}, {{1, 10, 2, 4}, {2, 20, 1, 1}}, {"|Error 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        // Replaces the reply scripted for the same path, so it has to come before the call.
        answerGuest(c.result, c.withGuest, c.guest);
        // One callback is expected in each case, failures included, so a caller waiting on it is
        // released whatever the result.
        EXPECT_EQ(handled([&c](auto done) { Pub::getPubGuest(c.guest.npc_type(), c.guest.npc_index(), done); }), 1);
        EXPECT_EQ(guests(), c.after);
        EXPECT_EQ(reports, c.shown);
    }
}

// The town's pub NPC reads the pub before the field is entered, whatever screen is up.
TEST_F(PubMessagesTest, EveryPubReplyIsAppliedAndCalledBackWithoutTheMainScene) {
    sceneUp = false;
    answer("GET", "/v1/user/pub/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readPubReply(fbb, 6, 10, 0, 0, false, 0, 3, 1);
    });
    answer("GET", "/v0/user/pub/guestList/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_pubGuestInfo> list{{1, 10, 3}};
        return proto::Createproto_readPubGuestListReplyDirect(fbb, &list);
    });
    answer("GET", "/v0/user/pub/dungeon/123",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readPubDungeonReply(fbb, 0, 1, 2); });
    EXPECT_EQ(handled([](auto done) { Pub::getTownPubInfo(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::getPubGuestList(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::getPubDungeonInfo(done); }), 1);
    answerGuest(127, true, {2, 20, 7});
    EXPECT_EQ(handled([](auto done) { Pub::getPubGuest(2, 20, done); }), 1);
    answerGuest(102, true);
    EXPECT_EQ(handled([](auto done) { Pub::getPubGuest(1, 10, done); }), 1);

    const UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getPubLV(), 6);
    // This is the count from the pub read, not the length of the guest list, which holds two
    // guests at this point.
    EXPECT_EQ(user.getPubGuestCount(), 3);
    // The reply has no stage in progress (0) and a highest stage of 2, so the current stage
    // becomes 2 + 1 = 3.
    EXPECT_EQ(user.getPubDungeonStage(), 3u);
    EXPECT_EQ(guests(), (std::vector<GuestTuple>{{1, 10, 2, 3}, {2, 20, 1, 7}}));
    // The refusal with result 102 still shows its text with the scene down, and the successful
    // replies show nothing.
    EXPECT_EQ(reports, std::vector<std::string>{"|Not done"});
}

TEST_F(PubMessagesTest, QuestAndGuestQuestListsAreRebuiltFromTheirStructs) {
    answer("GET", "/v0/user/pub/questList/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_pubQuestInfo> list{{2, 7, 3, 900, 11, 12, 13, 14, 15, 2}, {1, 8, 0, 0, 0, 0, 0, 0, 0, 0}};
        return proto::Createproto_readPubQuestListReplyDirect(fbb, &list);
    });
    answer("GET", "/v0/user/pub/guestquestList/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // The pair (1, 1) appears twice on purpose, and -3 checks that a negative key survives
        // storing and lookup.
        const std::vector<proto::proto_pubGuestQuestInfo> list{{1, 1, 0}, {1, 1, 5}, {-3, 4, 9}};
        return proto::Createproto_readPubGuestQuestListReplyDirect(fbb, &list);
    });
    EXPECT_EQ(handled([](auto done) { Pub::getPubQuestList(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::getPubGuestQuestList(done); }), 1);

    UserInfo& user = UserInfo::getInstance();
    // ASSERT stops the test here if the list is short, before at(0) and at(1) are used.
    ASSERT_EQ(user.getPubQuest().size(), 2u);
    const InfoPubMyQuest* quest = user.getPubQuest().at(0);
    EXPECT_EQ(std::vector<std::uint32_t>({quest->getQuestLV(), quest->getQuestIdx(), quest->getState(),
                                          quest->getEndSconds(), quest->getSlot1(), quest->getSlot5()}),
              (std::vector<std::uint32_t>{2, 7, 3, 900, 11, 15}));
    // The last struct field is 2 for this quest and 0 for the next one, so the finish flag is true
    // for 2 and false for 0.
    EXPECT_TRUE(quest->getIsFinish());
    EXPECT_FALSE(user.getPubQuest().at(1)->getIsFinish());
    EXPECT_EQ(user.getPubGuestQuest().size(), 3u);
    // Both duplicates are kept, giving three entries, and the lookup returns the first of them:
    // count 0, not 5.
    EXPECT_EQ(user.getPubGuestQuest(1, 1)->getCount(), 0);
    EXPECT_EQ(user.getPubGuestQuest(-3, 4)->getCount(), 9);
}

TEST_F(PubMessagesTest, TheSalesReadRebuildsTheDaysSales) {
    // Two sales are already held, so the size of 1 expected after the read shows that the old ones
    // were dropped rather than added to.
    holdOneSale();
    holdOneSale();
    answer("GET", "/v1/user/pub/sales/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_pubSaleInfo> list{{1, 10, 3}};
        return proto::Createproto_readPubSalesReplyDirect(fbb, 60, true, &list);
    });
    EXPECT_EQ(handled([](auto done) { Pub::getPubSales(done); }), 1);
    UserInfo& user = UserInfo::getInstance();
    ASSERT_EQ(user.getPubTodaySales().size(), 1u);
    const InfoPubTodaySales* sale = user.getPubTodaySales().at(0);
    EXPECT_EQ(sale->getGuestType(), 1u);
    EXPECT_EQ(sale->getGuestIdx(), 10u);
    EXPECT_EQ(sale->getLevel(), 3u);
    EXPECT_TRUE(user.getIsPubAdsSales());
    EXPECT_EQ(user.getPubSalesSeconds(), 60u);
}

TEST_F(PubMessagesTest, FinishingTheSalesAppliesRewardsOnSuccessAndAlwaysCallsBackWithTheChoice) {
    // Each reply carries two rewards, even the failing ones, so the empty `calls` there show that
    // the result decides whether they are granted. Without the main scene a success grants nothing
    // through addReward yet still empties the day's sales; a failure leaves the held sale in
    // place.
    const struct {
        const char* name;
        std::int32_t result;
        bool sceneUp;
        std::vector<std::string> calls;
        std::vector<std::string> shown;
        std::size_t salesLeft;
    } cases[] = {
        {"taken", 127, true, {"addReward 1 1 100", "addReward 1 1 200"}, {}, 0},
        {"taken without the main scene", 127, false, {}, {}, 0},
        {"nothing to take", 30, true, {}, {"|Sold out"}, 1},
        {"unknown code", 8, true, {}, {"|Error 8"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo::getInstance().getPubTodaySales().clear();
        holdOneSale();
        calls.clear();
        reports.clear();
        sceneUp = c.sceneUp;
        answerSales(c.result, 2);
        std::vector<bool> choices;
        bool settledReply = false;
        // This callback has its own signature, taking the advert choice and the reply, so it is
        // passed directly instead of through handled().
        Pub::finishUserPubSales(true, [&](bool advert, const char* reply) {
            choices.push_back(advert);
            settledReply = reply != nullptr;
        });
        // Only the settle request runs here, giving the sales reply time to be handled. It must
        // come before the checks and before the iteration ends, because the callback writes to
        // locals captured by reference.
        handled([](auto) {});
        EXPECT_EQ(choices, std::vector<bool>{true});
        EXPECT_TRUE(settledReply);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(reports, c.shown);
        EXPECT_EQ(UserInfo::getInstance().getPubTodaySales().size(), c.salesLeft);
    }
    // Position 0 is the request of the first case, as nothing was sent before the loop.
    const auto* body = sentTable<proto::proto_finishUserPubSales>(0);
    EXPECT_TRUE(body->advert_bonus());
}

TEST_F(PubMessagesTest, TheDungeonReadSetsTheStageInProgressOrTheOneAfterTheHighest) {
    // A non-zero stage is taken as it stands, so 7 stays 7 although the highest is 4. Stage 0
    // means none in progress and gives highest + 1: 4 becomes 5, and an empty reply, whose fields
    // read as 0, gives stage 1.
    const struct {
        const char* name;
        bool empty;
        std::int32_t stage;
        std::uint32_t entries;
        std::uint32_t highest;
        std::uint32_t current;
    } cases[] = {{"none in progress", false, 0, 2, 4, 5}, {"in progress", false, 7, 2, 4, 7}, {"empty reply", true, 0, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer("GET", "/v0/user/pub/dungeon/123", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            // Finishing the builder with no field added makes a valid table in which each field
            // reads as its default.
            if (c.empty) return proto::proto_readPubDungeonReplyBuilder(fbb).Finish();
            return proto::Createproto_readPubDungeonReply(fbb, c.stage, c.entries, c.highest);
        });
        EXPECT_EQ(handled([](auto done) { Pub::getPubDungeonInfo(done); }), 1);
        const UserInfo& user = UserInfo::getInstance();
        EXPECT_EQ(user.getPubDungeonStage(), c.current);
        EXPECT_EQ(user.getPubDungeonEnterCount(), c.entries);
        EXPECT_EQ(user.getPubDungeonMaxStage(), c.highest);
    }
}

// Sets up a position where a tile clear can succeed: stage 2 matches the dungeon row's index,
// floor number 1 matches the held floor, and that floor has tiles at (1, 1) and (3, 4). The
// inherited TearDown clears the floor, stage and floor number.
class PubDungeonTileTest : public PubMessagesTest {
protected:
    void SetUp() override {
        PubMessagesTest::SetUp();
        auto* row = new InfoPubDungeon();
        row->setIdx(2);
        row->setNum(1);
        GameManager::getInstance().pub().pubDungeonList.adopt(row);
        tile = new InfoPubDungeonTile();
        tile->setX(3);
        tile->setY(4);
        tile->setNum(17);
        auto* other = new InfoPubDungeonTile();
        other->setX(1);
        other->setY(1);
        other->setNum(2);
        auto* floor = new InfoPubDungeonFloor();
        floor->setFloorNum(1);
        floor->setIdx(44);
        // The decoy tile at (1, 1) goes in first, so taking the first tile without comparing
        // positions would send 2 instead of 17. The tile data is released only after its floor
        // tile has been built around it, and from then on lives through the floor.
        for (InfoPubDungeonTile* data : {other, tile}) {
            auto* floorTile = new InfoPubDungeonFloorTile(data, nullptr);
            floor->addTile(floorTile);
            floorTile->release();
            data->release();
        }
        UserInfo& user = UserInfo::getInstance();
        user.getPubDungeonFloor().pushBack(floor);
        // The floor is released after pushBack, so UserInfo's list is what keeps it and its tiles
        // alive during the test.
        floor->release();
        user.setPubDungeonStage(2);
        user.setPubDungeonFloorNum(1);
        answer("POST", "/v0/user/pub/clearUserPubDungeonTile",
               [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    }
    InfoPubDungeonTile* tile = nullptr;
};

TEST_F(PubDungeonTileTest, TheTileClearSendsTheRowFloorAndTileThePlayerStandsOn) {
    UserInfo::getInstance().fieldX = 3;
    UserInfo::getInstance().fieldY = 4;
    EXPECT_EQ(handled([](auto done) { Pub::clearUserPubDungeonTile(done); }), 1);
    const support::RecordedRequest sent = server.requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/v0/user/pub/clearUserPubDungeonTile");
    const auto* body = flatbuffers::GetRoot<proto::proto_clearUserPubDungeonTile>(sent.body.data());
    // The numbers tell the sources apart: 1 and 2 are the row's number and index, 44 is the
    // floor's index rather than its floor number 1, and 17 is the number of the tile at (3, 4).
    EXPECT_EQ(body->dungeon_number(), 1u);
    EXPECT_EQ(body->dungeon_index(), 2u);
    EXPECT_EQ(body->floor(), 44u);
    EXPECT_EQ(body->tile(), 17u);
}

TEST_F(PubDungeonTileTest, WithoutARowFloorOrTileNothingIsSent) {
    // Each case breaks one lookup and keeps the other two valid: position (9, 9) has no tile,
    // floor 3 is not held, and stage 5 has no row.
    const struct {
        const char* name;
        int stage;
        int floorNum;
        int x;
        int y;
    } cases[] = {{"no tile there", 2, 1, 9, 9}, {"no such floor", 2, 3, 3, 4}, {"no dungeon row", 5, 1, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfo& user = UserInfo::getInstance();
        user.setPubDungeonStage(static_cast<std::uint32_t>(c.stage));
        user.setPubDungeonFloorNum(static_cast<std::uint32_t>(c.floorNum));
        user.fieldX = c.x;
        user.fieldY = c.y;
        // Zero callbacks: when a lookup fails the method gives up without telling the caller, so
        // `done` cannot be relied on for cleanup here.
        EXPECT_EQ(handled([](auto done) { Pub::clearUserPubDungeonTile(done); }), 0);
    }
    for (const auto& request : server.requests()) EXPECT_EQ(request.path, "/v0/test/settle/123");
}

TEST_F(PubMessagesTest, ThePassThroughMessagesSendTheirFieldsAndHandTheReplyOn) {
    for (const char* path : {"/v1/user/pub/get/exchangeHero", "/v0/user/pub/registBonusEquipment",
                             "/v1/user/pub/get/exchangeBuff", "/v0/user/pub/enterUserPubDungeon"})
        answer("POST", path, [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
    // All four paths answer with the same table, which is none of these messages' own data, and
    // the callback still has to run once per call.
    EXPECT_EQ(handled([](auto done) { Pub::changePubCard(101, 205, true, done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::registPubBonusEquipment(9001, done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::getPubExchangeBuff(3, done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::getEnterUserPubDungeon(2, done); }), 1);
    const std::vector<support::RecordedRequest> sent = server.requests();
    // Positions 0, 2, 4 and 6 hold the four messages, each followed by its settle request. `sent`
    // is a local copy that must outlive the tables read from its bodies.
    const auto* card = flatbuffers::GetRoot<proto::proto_userPubExchangeHero>(sent.at(0).body.data());
    EXPECT_EQ(std::make_tuple(card->target_id(), card->material_id(), card->advert()), std::make_tuple(101u, 205u, true));
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_registPubBonusEquipment>(sent.at(2).body.data())->equipment_id(), 9001u);
    // The argument 3 is not sent as a number; it reaches the server as the advert flag being true.
    EXPECT_TRUE(flatbuffers::GetRoot<proto::proto_getPubExchangeBuff>(sent.at(4).body.data())->advert());
    EXPECT_EQ(flatbuffers::GetRoot<proto::proto_enterUserPubDungeon>(sent.at(6).body.data())->stage(), 2u);
}

// The bonus equipment's take and advert name the player in the path; a reply that is not its own
// table runs `failed` in place of the callback, so the screen can lower its cover.
TEST_F(PubMessagesTest, TheBonusEquipmentChangesReadThePlayersPathAndRefuseAForeignReply) {
    answer("GET", "/v0/user/pub/updateBonusEquipment/123",
           [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_updateBonusEquipmentReply(fbb, 127, 60); });
    answer("GET", "/v0/user/pub/updateAdsBonusEquipment/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        // The result here is 13 where the previous reply has 127, and the callback is expected for
        // both, leaving the result to the caller.
        return proto::Createproto_updateAdsBonusEquipmentReply(fbb, 13, 0, 500);
    });
    EXPECT_EQ(handled([](auto done) { Pub::updateBonusEquipment(done); }), 1);
    EXPECT_EQ(handled([](auto done) { Pub::updateAdsBonusEquipment(done); }), 1);

    // Raw bytes need route(), since answer() builds a well-formed buffer. FlatBuffers reads the
    // first four bytes as the root offset, and 0xffffffff lies far outside an eight-byte body. The
    // status is 200, so the refusal has to come from the body.
    server.route("POST", "/v1/user/pub/get/exchangeHero", support::ScriptedReply{200, std::string(8, '\xff')});
    int failed = 0;
    // `done` runs zero times and `failed` once, so exactly one of the two callbacks fires for a
    // malformed reply.
    EXPECT_EQ(handled([&failed](auto done) { Pub::changePubCard(101, 205, false, done, [&failed] { ++failed; }); }), 0);
    EXPECT_EQ(failed, 1);
}

}  // namespace
