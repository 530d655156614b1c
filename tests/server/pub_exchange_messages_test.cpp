// The pub's exchanges against the local server, which checks the counts, pieces and prices itself:
// the hero card trade, the timed buff and the bonus equipment with its rests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "net/messages/packet_manager_pub.h"
#include "pub_generated.h"
#include "server/message_server_fixture.h"
#include "server/timed_offer_checks.h"

namespace {

using Pub = PacketManager::Pub;
namespace proto = GameWeb::Document::Protocol::Definition;

// Every test here gets a server that is already running, with its tables, its clock and the heroes
// in place. The tables are added before start(), while the heroes are saved through a store opened
// after it.
class PubExchangeServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The first value is the gem step, 50 for the paid card trade. The second is in minutes:
        // 60 gives the 3600 seconds that the equipment test expects from the advert.
        sample.addFile("setting.json",
                       R"([{"idx": "pub_card_change_add_gem", "value": 50}, {"idx": "pub_equip_change_ads", "value": 60}])");
        sample.addFile("character.json", R"([{"id": 201, "class": 2}, {"id": 202, "class": 2}, {"id": 203, "class": 3}])");
        // Each trade yields 2 pieces and takes 5 of the material for each, so 2 * 5 = 10 go. One
        // free, one gem and one advert trade are allowed, which lets three trades reach every
        // limit.
        sample.addFile("piru_pub_hero_exchange.json",
                       R"([{"level": 1, "pub_card_change_count_per_once": 2, "pub_card_change_count_ratio": 5,)"
                       R"( "pub_card_change_free": 1, "pub_card_change_ads": 1, "pub_card_change_gem": 1}])");
        // Both times are minutes, and the replies give seconds: 30 becomes 1800 for the advert and
        // 60 becomes 3600 for gems.
        sample.addFile("piru_pub_buff_exchange.json", R"([{"level": 1, "buff_time_ads": 30, "buff_time_ruby": 60}])");
        sample.addFile("piru_pub_equipment_exchange.json",
                       R"([{"idx": 1, "reward_type": 5, "reward_idx": 3001, "reward_count": 1}])");
        // The count is in hours, so 2 is the rest of 7200 seconds.
        sample.addFile("piru_pub_equipment_exchange_time.json", R"([{"level": 1, "count": 2}])");
        // The lambda reads the member on each call, so a test that adds to now moves the server's
        // time without restarting it.
        clock = [this] { return now; };
        timed_offer_checks::addOffers(sample);
        timed_offer_checks::addPlayerRecord(*openStore(), kUser);
        start();
        seedPlayer(0, 150);
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        // Hero 201 is the target and starts with no pieces. Hero 202 shares its class, and 35
        // pieces last for exactly three trades with 5 left over. Hero 203 has 50 pieces, so only
        // its class can be the ground for refusing it.
        for (const auto& [id, pieces] : {std::pair{201u, 0u}, std::pair{202u, 35u}, std::pair{203u, 50u}}) {
            CollectionStore::Hero hero;
            hero.id = id;
            hero.level = 1;
            hero.piece = pieces;
            ASSERT_TRUE(CollectionStore(*store).saveHero(kUser, hero));
        }
    }

    // Sends and reads the verified reply inside its callback, where the buffer lives.
    template <class Table, class Send, class Read>
    void expectReply(Send send, Read check) {
        // The flag is set before the null check, because a failed ASSERT leaves the callback at
        // once. A null reply therefore shows up as that failure and not also as a wait that ran
        // out.
        bool called = false;
        send([&](const char* got) {
            called = true;
            ASSERT_NE(got, nullptr);
            check(*flatbuffers::GetRoot<Table>(got));
        });
        // The callback runs while the main thread is pumped, so without this loop the reply would
        // not be read before the test went on.
        EXPECT_TRUE(support::pumpMainThreadUntil([&called] { return called; }));
    }
    std::uint32_t gems() { return holdings().gems; }

    // Any fixed moment would do, since the tests depend only on how far it is moved.
    std::int64_t now = 1'000'000;
};

using Trade = proto::proto_userPubExchangeHeroReply;
using Buff = proto::proto_getPubExchangeBuffReply;

TEST_F(PubExchangeServerTest, CardTradesAreFreeThenPaidThenRefusedAndTakeThePieces) {
    // Builds a sender for expectReply. The inner lambda copies both arguments, because it runs
    // after the outer call has returned.
    const auto trade = [](int material, bool advert) {
        return [material, advert](auto done) { Pub::changePubCard(201, material, advert, done); };
    };
    // A refused trade opens no offer; a trade opens the offers of goods gained.
    expectReply<Trade>(trade(203, false), [](const Trade& got) { EXPECT_EQ(got.result(), 10); });
    EXPECT_TRUE(timed_offer_checks::openedBy(13).empty());
    // The free trade: the target goes from 0 to 2 pieces and the material from 35 to 25.
    expectReply<Trade>(trade(202, false), [](const Trade& got) {
        EXPECT_EQ(got.result(), 127);
        EXPECT_EQ(got.target_pieces(), 2u);
        EXPECT_EQ(got.material_pieces(), 25u);
        EXPECT_EQ(got.exchanges(), 1);
    });
    EXPECT_EQ(timed_offer_checks::openedBy(13), std::vector<int>{9013});
    EXPECT_EQ(gems(), 150u) << "the first trade is free";
    // The gem trade: 150 - 50 leaves 100 gems, and the material falls to 15.
    expectReply<Trade>(trade(202, false), [](const Trade& got) {
        EXPECT_EQ(got.result(), 127);
        EXPECT_EQ(got.gems(), 100);
    });
    EXPECT_EQ(gems(), 100u) << "the paid one costs the step";
    expectReply<Trade>(trade(202, false), [](const Trade& got) { EXPECT_EQ(got.result(), 10) << "no trade left"; });
    expectReply<Trade>(trade(202, true), [](const Trade& got) {
        EXPECT_EQ(got.result(), 127) << "the advert trade has its own count";
        EXPECT_EQ(got.advert_exchanges(), 1);
        // The third trade takes 15 down to 5.
        EXPECT_EQ(got.material_pieces(), 5u);
    });
    // The advert trade is spent by now as well, yet the answer is 5 and not 10, so too few pieces
    // are reported ahead of a spent count.
    expectReply<Trade>(trade(202, true), [](const Trade& got) { EXPECT_EQ(got.result(), 5) << "5 pieces are fewer than 10"; });
    expectReply<Trade>(trade(203, true), [](const Trade& got) { EXPECT_EQ(got.result(), 10) << "a material of another class"; });
}

// Way 0 pays with gems and way 1 with an advert. They are counted apart, so using up the first
// leaves the second open.
TEST_F(PubExchangeServerTest, TheBuffIsGivenOnceEachWayAndCostsAHundredGems) {
    expectReply<Buff>([](auto done) { Pub::getPubExchangeBuff(0, done); }, [](const Buff& got) {
        EXPECT_EQ(got.result(), 127);
        EXPECT_EQ(got.buff_seconds(), 3600);
        EXPECT_EQ(got.gem_exchanges(), 1);
    });
    // 150 - 100 leaves 50 gems.
    EXPECT_EQ(gems(), 50u);
    expectReply<Buff>([](auto done) { Pub::getPubExchangeBuff(0, done); },
                      [](const Buff& got) { EXPECT_EQ(got.result(), 30); });
    expectReply<Buff>([](auto done) { Pub::getPubExchangeBuff(1, done); },
                      [](const Buff& got) { EXPECT_EQ(got.buff_seconds(), 1800); });
    EXPECT_EQ(gems(), 50u) << "the advert exchange costs nothing";
    // The info read copies both counts into UserInfo, which is where the next two checks look.
    ASSERT_TRUE(answered([](auto done) { Pub::getPubExchangeBuffInfo(done); }));
    EXPECT_EQ(UserInfo::getInstance().getPubExchangeBuffADS(), 1);
    EXPECT_EQ(UserInfo::getInstance().getPubExchangeBuffRuby(), 1);
    // UserInfo is shared by all tests in the process, so the counts are put back to zero for
    // whichever runs next.
    UserInfo::getInstance().setPubExchangeBuffADS(0);
    UserInfo::getInstance().setPubExchangeBuffRuby(0);
}

// Follows one item through its whole round: registered, resting, shortened by an advert, then
// paid. The clock stands still until the one jump, so each refusal before it comes from the rest
// alone.
TEST_F(PubExchangeServerTest, BonusEquipmentRestsThenPaysAndTheAdvertShortensTheRest) {
    using Regist = proto::proto_registPubBonusEquipmentReply;
    using Take = proto::proto_updateBonusEquipmentReply;
    using Advert = proto::proto_updateAdsBonusEquipmentReply;
    expectReply<Regist>([](auto done) { Pub::registPubBonusEquipment(999, done); },
                        [](const Regist& got) { EXPECT_EQ(got.result(), 71) << "not on the list"; });
    expectReply<Regist>([](auto done) { Pub::registPubBonusEquipment(3001, done); },
                        [](const Regist& got) { EXPECT_EQ(got.rest_seconds(), 7200u) << "2 hours at level 1"; });
    expectReply<Take>([](auto done) { Pub::updateBonusEquipment(done); },
                      [](const Take& got) { EXPECT_EQ(got.result(), 11) << "the rest is not over"; });
    // The advert takes 3600 off the 7200 seconds and starts a rest of its own of the same length.
    expectReply<Advert>([](auto done) { Pub::updateAdsBonusEquipment(done); }, [](const Advert& got) {
        EXPECT_EQ(got.result(), 127);
        EXPECT_EQ(got.rest_seconds(), 3600u);
        EXPECT_EQ(got.advert_rest_seconds(), 3600u);
    });
    expectReply<Advert>([](auto done) { Pub::updateAdsBonusEquipment(done); },
                        [](const Advert& got) { EXPECT_EQ(got.result(), 11) << "the advert rests"; });
    // Moves to the exact second at which the rest ends, 3600 - 3600 = 0, so the take below also
    // shows that zero seconds left is enough.
    now += 3600;
    ASSERT_TRUE(answered([](auto done) { Pub::getPubBonusEquipment(done); }));
    EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeIdx(), 3001);
    EXPECT_EQ(UserInfo::getInstance().getPubItemExchangeSeconds(), 0);
    // Paying out starts the full rest of 7200 seconds again, without the advert's cut.
    expectReply<Take>([](auto done) { Pub::updateBonusEquipment(done); }, [](const Take& got) {
        EXPECT_EQ(got.result(), 127);
        EXPECT_EQ(got.rest_seconds(), 7200);
        // Stops here when the reply has no reward list, since the next line reads through the
        // pointer.
        ASSERT_NE(got.rewards(), nullptr);
        EXPECT_EQ(got.rewards()->size(), 1u);
    });
    UserInfo::getInstance().setPubItemExchangeIdx(0);
    UserInfo::getInstance().setPubItemExchangeSeconds(0);
    UserInfo::getInstance().setPubADSItemExchangeSeconds(0);
}

}  // namespace
