/*
 * Checks the summon messages: how a reply becomes the player's list of results, which calls it
 * causes and in what order, and what a refusal leaves untouched. Each test scripts the reply for a
 * path, sends the summon through the fixture's handled and reads the shared player afterwards. In
 * these replies 127 is the code that lets the results through.
 */
#include "net/messages/packet_manager_summons.h"

#include <vector>

#include "data/characters/info_unit.h"
#include "net/messages/message_reply_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Summons = PacketManager::Summons;

// Heroes and summon results are kept in the shared player, so they are emptied after each test,
// before the base fixture takes down its own part.
class SummonMessagesTest : public MessageReplyFixture {
protected:
    void TearDown() override {
        UserInfo::getInstance().setCharacters({});
        UserInfo::getInstance().summonResults.clear();
        MessageReplyFixture::TearDown();
    }

    // Makes heroes that carry nothing but their index. The raw pointers are meant to be given to
    // setCharacters; the test keeps no copy and deletes none of them.
    static std::vector<InfoUnit*> heroes(std::initializer_list<int> ids) {
        std::vector<InfoUnit*> list;
        for (int id : ids) {
            auto* hero = new InfoUnit();
            hero->setIdx(id);
            list.push_back(hero);
        }
        return list;
    }
};

// Only held heroes count towards the total: 10 and 30 make 40, so the rates are 25 and 75 percent.
// If hero 999 counted with its 50, the first would be about 11. The second value compares with the
// best rate, and 25 of 75 is 33.33 percent.
TEST_F(SummonMessagesTest, PickupRatesAreShareOfTheWeightsOfHeldHeroesAndOfTheHighestRate) {
    UserInfo& user = UserInfo::getInstance();
    user.setCharacters(heroes({1, 2, 3}));
    // Hero 3 is missing from the reply. Its old value must fall to 0, or a rate from an earlier
    // pickup would stay on show.
    user.getCharacter(3)->setTempValue(40.0f);
    answer("GET", "/v0/user/item/readSelectSummonHeroInfo/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_pickupRate> rates = {{1, 10}, {2, 30}, {999, 50}};
        return proto::Createproto_summonInfoReplyDirect(fbb, 7, 10, 20, &rates);
    });
    EXPECT_EQ(handled([](auto done) { Summons::readPickupGacha(done); }), 1);
    EXPECT_EQ(user.getPickupGachaIndex(), 7);
    EXPECT_EQ(user.getPickupGachaDiscount1(), 10);
    EXPECT_EQ(user.getPickupGachaDiscount10(), 20);
    const struct {
        int id;
        float rate;
        float ofHighest;
    } expected[] = {{1, 25.0f, 33.33f}, {2, 75.0f, 100.0f}, {3, 0.0f, 0.0f}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        EXPECT_FLOAT_EQ(user.getCharacter(e.id)->getTempValue(), e.rate);
        // The expected 33.33 is itself rounded, so this comparison needs a tolerance, unlike the
        // exact rates above.
        EXPECT_NEAR(user.getCharacter(e.id)->getTempValue2(), e.ofHighest, 0.01f);
    }
}

// The refusing reply carries an amount of 10, which must not replace the 500 gems held. The
// leftover result added beforehand must go all the same, so that a refused summon cannot show the
// results of an earlier one.
TEST_F(SummonMessagesTest, ARefusedSummonKeepsTheGemsEmptiesTheResultsAndCallsBack) {
    UserInfo& user = UserInfo::getInstance();
    user.setGoods(2, 500);
    user.summonResults.push_back(StructReward{});
    answer("POST", "/v1/user/pet/summonMonster", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_summonReply(fbb, 2, 10);
    });
    EXPECT_EQ(handled([](auto done) { Summons::summonZuvuvorGacha(Summons::ZuvuvorType::NONE, false, done); }), 1);
    EXPECT_EQ(reports, (std::vector<std::string>{"|No gems"}));
    EXPECT_EQ(user.getGoods(2), 500u);
    EXPECT_TRUE(user.summonResults.empty());
}

// Two chips with different counts make the order visible. Their results get type 20, which the
// reply's entries do not carry, and the top line is updated before the first reward is applied.
TEST_F(SummonMessagesTest, DataChipResultsAreListedInDrawOrderWithTheirBox) {
    UserInfo& user = UserInfo::getInstance();
    answer("POST", "/v1/user/item/summonUserEquipmentDataChip", [](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_dataChipResult> drawn = {{0, 5001, 1}, {0, 5002, 3}};
        return proto::Createproto_dataChipSummonReplyDirect(fbb, 127, 880, &drawn);
    });
    EXPECT_EQ(handled([](auto done) { Summons::summonDataChip(Summons::DataChipType::NONE, true, done); }), 1);
    EXPECT_EQ(user.getGoods(2), 880u);
    ASSERT_EQ(user.summonResults.size(), 2u);
    const struct {
        int index;
        int count;
    } expected[] = {{5001, 1}, {5002, 3}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(user.summonResults[i].type, 20);
        EXPECT_EQ(user.summonResults[i].index, expected[i].index);
        EXPECT_EQ(user.summonResults[i].count, expected[i].count);
        EXPECT_EQ(user.summonResults[i].boxKind, Summons::kDataChipBox);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"topInfo", "addReward 20 5001 1", "addReward 20 5002 3"}));
    // The body is copied to a local first because the decoded message only points into it.
    const std::string body = server.requests().at(0).body;
    const auto* sent = flatbuffers::GetRoot<proto::proto_summonUserEquipmentDataChip>(body.data());
    EXPECT_EQ(sent->by_ad(), 1);
}

// The box numbers are written out instead of using the named constants, so that changing a
// constant makes this test fail.
TEST_F(SummonMessagesTest, EachSummonMarksItsResultsWithTheBoxKindItsOpeningPlays) {
    const struct {
        const char* path;
        // The three summons take different arguments; wrappers without captures bring them to one
        // signature that fits a function pointer.
        void (*send)(PacketManager::ReplyCallback);
        int box;
    } cases[] = {
        {"/v1/user/item/selectSummonHero",
         [](PacketManager::ReplyCallback done) { Summons::summonPickupGacha(Summons::PickupType::NONE, {}, false, done); },
         11111},
        {"/v1/user/pet/summonMonster",
         [](PacketManager::ReplyCallback done) { Summons::summonZuvuvorGacha(Summons::ZuvuvorType::NONE, false, done); },
         11112},
        {"/v1/user/item/summonUserEquipmentDataChip",
         [](PacketManager::ReplyCallback done) { Summons::summonDataChip(Summons::DataChipType::NONE, false, done); },
         11113},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The two reply kinds are different tables, but a lambda can return only one type. Both
        // offsets are therefore rewrapped as offsets to a plain table, which keeps the position
        // and drops just the static type.
        answer("POST", c.path, [&c](flatbuffers::FlatBufferBuilder& fbb) -> flatbuffers::Offset<flatbuffers::Table> {
            if (c.box == 11113) {
                const std::vector<proto::proto_dataChipResult> drawn = {{0, 5001, 1}};
                return flatbuffers::Offset<flatbuffers::Table>(
                    proto::Createproto_dataChipSummonReplyDirect(fbb, 127, 60, &drawn).o);
            }
            const proto::proto_resourceInfo drawn(2, 15, 1);
            const std::vector<flatbuffers::Offset<proto::proto_summonResult>> results = {
                proto::Createproto_summonResult(fbb, 2, &drawn)};
            return flatbuffers::Offset<flatbuffers::Table>(proto::Createproto_summonReplyDirect(fbb, 127, 60, &results).o);
        });
        EXPECT_EQ(handled([&c](auto done) { c.send(done); }), 1);
        // The size stays 1 through all three summons, so each one replaces the earlier results
        // instead of adding to them.
        ASSERT_EQ(UserInfo::getInstance().summonResults.size(), 1u);
        EXPECT_EQ(UserInfo::getInstance().summonResults[0].boxKind, c.box);
    }
    // The TearDown of this class leaves goods alone, so the test sets them back itself.
    UserInfo::getInstance().setGoods(2, 0);
}

// The second result has a grade but no reward. It must be neither listed nor applied, while the
// one before it goes through with its grade of 3.
TEST_F(SummonMessagesTest, HeroResultsWithoutTheirRewardAreSkipped) {
    answer("POST", "/v1/user/item/selectSummonHero", [](flatbuffers::FlatBufferBuilder& fbb) {
        const proto::proto_resourceInfo hero(2, 15, 1);
        const std::vector<flatbuffers::Offset<proto::proto_summonResult>> results = {
            proto::Createproto_summonResult(fbb, 3, &hero), proto::Createproto_summonResult(fbb, 4)};
        return proto::Createproto_summonReplyDirect(fbb, 127, 40, &results);
    });
    EXPECT_EQ(handled([](auto done) { Summons::summonPickupGacha(Summons::PickupType::NONE, {15}, false, done); }),
              1);
    const std::vector<StructReward>& results = UserInfo::getInstance().summonResults;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].grade, 3);
    EXPECT_EQ(results[0].boxKind, Summons::kPickupBox);
    EXPECT_EQ(calls, (std::vector<std::string>{"topInfo", "addReward 2 15 1"}));
}

// Of the three tutorials shown, only 1002 belongs to this summon. It adds 66 to the completed list
// and sends one update to the server; with 0 or 1001 on screen the summon does neither.
TEST_F(SummonMessagesTest, APickupSummonDuringItsTutorialCompletesItBeforeTheResults) {
    UserInfo& user = UserInfo::getInstance();
    const std::vector<int> tutorialsBefore = user.completedTutorials;
    answer("POST", "/v1/user/item/selectSummonHero", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_summonReply(fbb, 127, 40);
    });
    // The third case sends this update as a second request, so it needs a scripted answer too.
    answer("POST", "/v0/user/resource/updateUserTutorialInfo", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_unreadReply(fbb);
    });
    const struct {
        int shown;
        bool completes;
    } cases[] = {{0, false}, {1001, false}, {1002, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Starts each case from the original list, as a 66 left by an earlier case would look like
        // a new completion.
        user.completedTutorials = tutorialsBefore;
        // The case is captured by reference, which holds because the array lives until the end of
        // the test and so past the last settling read.
        PacketManager::screens().tutorialShown = [&c] { return c.shown; };
        handled([](auto done) { Summons::summonPickupGacha(Summons::PickupType::NONE, {}, false, done); });
        const bool completed = !user.completedTutorials.empty() && user.completedTutorials.back() == 66;
        EXPECT_EQ(completed, c.completes);
    }
    // The update leaves after the reply: a last settling read follows it.
    handled([](auto done) { done(nullptr); });
    // Counts over all three summons, so the single update also proves that the first two cases
    // sent none.
    std::size_t updates = 0;
    for (const support::RecordedRequest& request : server.requests())
        updates += request.path == "/v0/user/resource/updateUserTutorialInfo" ? 1 : 0;
    EXPECT_EQ(updates, 1u);
    // The completed tutorials belong to the shared player and are not covered by the TearDown
    // above, so they are put back here.
    user.completedTutorials = tutorialsBefore;
}

}  // namespace
