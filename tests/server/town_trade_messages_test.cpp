// The exchange's trades and the class lab's job skills against the game's own messages: free trades
// then rising gem prices, the day's counters and their turn at midnight, the pieces moved, the gold
// trade's cap and item formula, the creature trade, and the lab's prices, pieces, stars and reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection_store.h"
#include "creature_store.h"
#include "data/e_goods.h"
#include "net/messages/packet_manager_town_shops.h"
#include "net/messages/packet_manager_town_trades.h"
#include "server/message_server_fixture.h"
#include "server/timed_offer_checks.h"
#include "state/user_info.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "town_rewards.h"

namespace {

using Trades = PacketManager::TownTrades;

// Each trade has a free daily allowance of 1, so the second trade of a day is already a paid one
// and a case can reach the prices with little stock. The piece trade takes 10 pieces and gives 10
// / 2 = 5; its paid step is 20 gems. Creature trades take fewer pieces the higher the rarity: 10,
// 5, 3, then 1.
constexpr const char* kSettings = R"([
  {"idx": "card_chage_daily_limit", "value": 1}, {"idx": "card_change_add_gem", "value": 20},
  {"idx": "card_change_count_per_once", "value": 10}, {"idx": "card_change_count_ratio", "value": 2},
  {"idx": "gold_chage_daily_limit", "value": 1}, {"idx": "gold_change_add_gem", "value": 10},
  {"idx": "gold_chage_daily_gem_limit", "value": 1}, {"idx": "gold_change_count_ratio", "value": 3},
  {"idx": "monster_change_daily_limit", "value": 1}, {"idx": "monster_change_add_gem", "value": 20},
  {"idx": "monster_change_rare_1_count_per_once", "value": 10}, {"idx": "monster_change_rare_2_count_per_once", "value": 5},
  {"idx": "monster_change_rare_3_count_per_once", "value": 3}, {"idx": "monster_change_rare_4_count_per_once", "value": 1},
  {"idx": "monster_change_rare_2", "value": 10}, {"idx": "monster_change_rare_3", "value": 30},
  {"idx": "monster_change_rare_4", "value": 60}, {"idx": "monster_change_rare_5", "value": 100}
])";

// Sets up the sample tables, a clock the case can move, and helpers that write to the player's
// store directly or send one trade and wait for its answer. Cases check both sides: what the reply
// says and what the store holds afterwards.
class TownTradeServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The failure texts read as their keys.
        Language::TextTable texts = testing_support::currentTexts();
        // With each text equal to its key, a shown message is recorded as two keys joined by a
        // bar, such as common_1017|common_526. The cases can then name the exact refusal whatever
        // the language wording is.
        for (const char* key : {"common_1017", "common_526", "common_1303", "common_1304", "common_611", "common_2480",
                                "common_994", "common_1423", "common_919", "common_917", "common_918"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        sample.addFile("setting.json", kSettings);
        // One creature alone has rarity 3, so a trade of a rarity 2 creature has a single possible
        // outcome, 3001. A second rarity 3 row would make the creature trade's expected index
        // uncertain.
        sample.addFile("zuvuvor.json", R"([{"id": 3004, "rarity": 1}, {"id": 3005, "rarity": 2}, {"id": 3007, "rarity": 2},
                                           {"id": 3001, "rarity": 3}])");
        // 101 and 104 share class 1 while 102 is of class 2, which makes 102 the wrong hero for
        // paying class 1 skills.
        sample.addFile("character.json", R"([{"id": 101, "class": 1}, {"id": 104, "class": 1}, {"id": 102, "class": 2}])");
        // Prices grow with the current level: gold is 100 + 50 x level and pieces are 1 + 1 x
        // level. Level 0 asks 100 gold and 1 piece, level 1 asks 150 and 2, and level 2 is the
        // end.
        sample.addFile("character_job_skill.json",
                       R"([{"job_skill": 101, "job_type": 1, "max_lv": 2, "gold": 100, "gold_add": 50, "point": 1, "point_add": 1}])");
        // Stars follow the same pattern, 3 + 2 x level: the first level asks 3 stars and the next
        // one 5.
        sample.addFile("character_job_skill2.json",
                       R"([{"job_skill": 201, "job_type": 1, "max_lv": 5, "star": 3, "star_add": 2}])");
        // One hour past a midnight counted in whole days of 86400 seconds, so adding 86400 crosses
        // exactly one midnight.
        day = 20000 * 86400 + 3600;
        // The clock reads the member at each call, so a case moves the time just by changing day,
        // even after start().
        clock = [this] { return day; };
    }
    void TearDown() override {
        // The trades' replies set the held gold and gems: later cases start without them.
        UserInfo& user = UserInfo::getInstance();
        user.setGoods(static_cast<int>(E_GOODS::GOLD), 0);
        user.setGoods(static_cast<int>(E_GOODS::GEM), 0);
        MessageServerFixture::TearDown();
    }

    // Writes the record straight into the store, past the server's rules. Level 0 with pieces
    // stands for a hero whose pieces are held but who is not owned yet. The ASSERT ends this
    // helper alone: the case is marked failed but runs on.
    void hero(std::uint32_t id, std::int32_t level, std::int32_t evolution, std::uint32_t pieces) {
        std::unique_ptr<PlayerStore> store = openStore();
        CollectionStore::Hero record;
        record.id = id;
        record.level = level;
        record.evolution = evolution;
        record.piece = pieces;
        ASSERT_TRUE(CollectionStore(*store).saveHero(kUser, record));
    }
    // Opens the store anew for each read, so the count comes from what was saved. A hero without a
    // record reads as a default record instead of failing.
    std::uint32_t piecesOf(std::uint32_t id) {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).hero(kUser, id).value_or(CollectionStore::Hero{}).piece;
    }
    void creature(std::int32_t id, std::int32_t pieces) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(CreatureStore(*store).setCreature(kUser, CreatureStore::Creature{id, 1, 1, 0, pieces, {0, 0}}));
    }
    std::int32_t creaturePieces(std::int32_t id) {
        std::unique_ptr<PlayerStore> store = openStore();
        return CreatureStore(*store).creature(kUser, id).value_or(CreatureStore::Creature{}).pieces;
    }

    // Whether the trade succeeded; `seen` reads a success's reply while it is there.
    template <class Reply, class Send, class Seen>
    bool trade(Send send, Seen seen) {
        // The result and the wait are separate matters. Both outcomes end in done(nullptr), so the
        // EXPECT checks that an answer came, while ok tells a reply from a refusal. The reply is
        // read before done is called, and callers name Reply themselves because it cannot be
        // deduced from the arguments.
        bool ok = false;
        EXPECT_TRUE(answered([&](auto done) {
            send([&ok, &seen, done](const Reply* reply) {
                ok = reply != nullptr;
                if (reply != nullptr) seen(*reply);
                done(nullptr);
            });
        }));
        return ok;
    }
    // One shape for the different replies, with fields a trade lacks set to 0. The gave fields
    // hold what is left after the trade, not the amount paid: 25 after giving 10 of 35.
    struct Moved {
        std::uint32_t got = 0, gotPieces = 0, gave = 0, gavePieces = 0, ads = 0;
        std::int32_t trades = 0, gems = 0;
    };
    bool pieceTrade(std::uint32_t target, std::uint32_t material, bool advert = false) {
        return trade<Trades::PieceReply>([&](auto cb) { Trades::pieceTrade(target, material, advert, cb); },
                                         [this](const Trades::PieceReply& r) {
                                             last = {r.get_index(), r.get_piece(), r.del_index(), r.del_piece(), r.ads(),
                                                     r.trades(), r.gems()};
                                         });
    }
    // Borrows the piece fields: gavePieces is the gold left and gotPieces the item count, which
    // adds up over trades (99, then 198).
    bool goldTrade(std::uint32_t gold, bool advert = false) {
        return trade<Trades::GoldReply>([&](auto cb) { Trades::goldTrade(gold, advert, cb); },
                                        [this](const Trades::GoldReply& r) {
                                            last = {0, r.item_count(), 0, r.gold(), r.ads(), r.trades(), r.gems()};
                                        });
    }
    // The callback fills UserInfo rather than returning values, so a case must call this before it
    // looks at the day's counters there.
    bool readCounters() {
        return answered([](auto done) { PacketManager::TownShops::readTrade(done); });
    }

    std::int64_t day = 0;
    // Written on success alone. After a refusal it still shows the trade before, so check the
    // returned bool first.
    Moved last;
};

// Starts with 25 gems and 35 pieces of 104. The free trade leaves 25 gems, the first paid one
// costs 20 and leaves 5, and the next would cost 40.
TEST_F(TownTradeServerTest, AHeroTradeMovesPiecesFreeFirstThenForRisingGemsAndTheDayTurns) {
    seedPlayer(0, 25);
    hero(101, 1, 1, 0);
    hero(104, 0, 0, 35);
    timed_offer_checks::addOffers(sample);
    timed_offer_checks::addPlayerRecord(*openStore(), kUser);
    start();
    ASSERT_TRUE(pieceTrade(101, 104));
    // The trade opens the offers of goods gained.
    EXPECT_EQ(timed_offer_checks::openedBy(13), std::vector<int>{9013});
    EXPECT_EQ(last.got, 101u);
    EXPECT_EQ(last.gotPieces, 5u) << "10 pieces at a ratio of 2";
    EXPECT_EQ(last.gave, 104u);
    EXPECT_EQ(last.gavePieces, 25u);
    EXPECT_EQ(last.trades, 1);
    EXPECT_EQ(last.gems, 25);
    ASSERT_TRUE(pieceTrade(101, 104)) << "the first paid trade costs one step";
    EXPECT_EQ(last.gems, 5);
    EXPECT_FALSE(pieceTrade(101, 104)) << "the second costs two steps";
    // The list is not cleared in this case, so just the newest report is compared.
    EXPECT_EQ(reports.back(), "common_1017|common_526");
    ASSERT_TRUE(pieceTrade(101, 104, true)) << "the advert trade is free, once";
    EXPECT_EQ(last.ads, 1u);
    // The advert trade has its own counter: the trade count stays at 2 and does not become 3.
    EXPECT_EQ(last.trades, 2);
    EXPECT_FALSE(pieceTrade(101, 104, true));
    // Three trades went through, so 35 - 3 x 10 = 5 pieces are left and 3 x 5 = 15 were gained.
    // The refused ones took nothing.
    EXPECT_EQ(piecesOf(104), 5u);
    EXPECT_EQ(piecesOf(101), 15u);

    ASSERT_TRUE(readCounters());
    EXPECT_EQ(UserInfo::getInstance().pieceTradeCount, 2);
    // Despite its name, this value is 1 after one advert trade and 0 on the new day, so it is
    // compared here as a count of advert trades made.
    EXPECT_EQ(UserInfo::getInstance().getPieceTradeAdsLeft(), 1);
    // UserInfo keeps the old numbers until the next read, so the clock moves first and the
    // counters are read again after it.
    day += 86400;
    ASSERT_TRUE(readCounters());
    EXPECT_EQ(UserInfo::getInstance().pieceTradeCount, 0);
    EXPECT_EQ(UserInfo::getInstance().getPieceTradeAdsLeft(), 0);
}

// Each call breaks a rule and must leave pieces, gems and offers as they were. Here 104 has 30
// pieces but level 0, so it can serve as material and not as target.
TEST_F(TownTradeServerTest, AHeroTradeRefusesWhatAClientCouldForge) {
    seedPlayer(0, 100);
    hero(101, 1, 1, 0);
    hero(102, 0, 0, 9);
    hero(104, 0, 0, 30);
    timed_offer_checks::addOffers(sample);
    timed_offer_checks::addPlayerRecord(*openStore(), kUser);
    start();
    // Emptied after start() so that the whole list can be compared, which also proves one report
    // per refusal and their order.
    reports.clear();
    EXPECT_FALSE(pieceTrade(101, 102)) << "nine pieces are short of ten";
    // Material 101 has no pieces either, yet the report is 1303 and not 1304: the target is
    // checked before the material's count.
    EXPECT_FALSE(pieceTrade(104, 101)) << "the target is not owned";
    EXPECT_FALSE(pieceTrade(104, 104)) << "the target is the material";
    EXPECT_FALSE(pieceTrade(101, 999)) << "no such material";
    // A refused trade opens no offer.
    EXPECT_TRUE(timed_offer_checks::openedBy(13).empty());
    EXPECT_EQ(reports, (std::vector<std::string>{"common_1017|common_1304", "common_1017|common_1303",
                                                 "common_1017|common_1303", "common_1017|common_1304"}));
    EXPECT_EQ(piecesOf(104), 30u);
    EXPECT_EQ(holdings().gems, 100u);
}

// The single precision result 99.99999 is cut to 99, not rounded to 100. Doing the sum in another
// precision or order could change what the player receives.
TEST_F(TownTradeServerTest, AGoldTradeFollowsTheSinglePrecisionFormulaAndItsPaidCap) {
    seedPlayer(1000, 10);
    start();
    ASSERT_TRUE(goldTrade(300));
    EXPECT_EQ(last.gavePieces, 700u);
    EXPECT_EQ(last.gotPieces, 99u) << "100 / 3 / 100 x 300 is 99.99999 in single precision";
    ASSERT_TRUE(goldTrade(300)) << "one paid trade for 10 gems";
    EXPECT_EQ(last.gems, 0);
    EXPECT_EQ(last.gotPieces, 198u);
    reports.clear();
    // No gems are left either, but the answer is 1303, the text for the used-up cap, and not the
    // 526 that the piece trade gives for missing gems.
    EXPECT_FALSE(goldTrade(300)) << "the day's paid trades are used up";
    // The cap is already reached here, and still 0 and 5000 are answered with 611: the amount is
    // checked before the day's count.
    EXPECT_FALSE(goldTrade(0));
    EXPECT_FALSE(goldTrade(5000)) << "more gold than held";
    EXPECT_EQ(reports, (std::vector<std::string>{"common_1017|common_1303", "common_1017|common_611",
                                                 "common_1017|common_611"}));
    // 1000 - 2 x 300 = 400, so the three refused trades took no gold.
    EXPECT_EQ(holdings().gold, 400u);
}

// The player starts without any record of 3001, so the trade has to create it. Rarity 2 gives 5 of
// the 7 pieces, and 5 x 30 = 150 pieces arrive.
TEST_F(TownTradeServerTest, ACreatureTradeGivesPiecesOfTheNextRarity) {
    seedPlayer(0, 0);
    creature(3005, 7);
    creature(3004, 3);
    start();
    Moved got;
    // This reply's indexes and piece counts need casts to fit the unsigned fields of Moved.
    const auto seen = [&got](const Trades::ZuvuvorReply& r) {
        got = {static_cast<std::uint32_t>(r.get_index()), static_cast<std::uint32_t>(r.get_piece()),
               static_cast<std::uint32_t>(r.del_index()), static_cast<std::uint32_t>(r.del_piece()), r.ads(), r.trades(),
               r.gems()};
    };
    ASSERT_TRUE(trade<Trades::ZuvuvorReply>([](auto cb) { Trades::zuvuvorTrade(3005, false, cb); }, seen));
    EXPECT_EQ(got.gave, 3005u);
    EXPECT_EQ(got.gavePieces, 2u) << "five pieces given at rarity 2";
    EXPECT_EQ(got.got, 3001u);
    EXPECT_EQ(got.gotPieces, 150u) << "5 x the rarity 3 factor";
    EXPECT_EQ(creaturePieces(3001), 150);
    reports.clear();
    EXPECT_FALSE(trade<Trades::ZuvuvorReply>([](auto cb) { Trades::zuvuvorTrade(3004, false, cb); }, seen))
        << "three pieces are short of ten";
    EXPECT_EQ(reports, (std::vector<std::string>{"common_1017|common_2480"}));
}

// Heroes 101, 104 and 102 start with 5 pieces each, so the refusals depend on class, count and
// level and not on an empty stock.
TEST_F(TownTradeServerTest, AFirstListLevelCostsGoldAndExactlyItsPiecesOfTheClass) {
    seedPlayer(1000, 0);
    hero(101, 1, 1, 5);
    hero(104, 1, 1, 5);
    hero(102, 1, 1, 5);
    start();
    struct Levelled {
        std::uint32_t gold = 0;
        std::int32_t job = 0, skill = 0;
        std::size_t cards = 0;
    } got;
    // The reply is copied into the captured got, and a refusal leaves the earlier values there.
    const auto levelUp = [&](const Trades::SpentPieces& pieces, Levelled&) {
        return trade<Trades::JobSkillReply>([&](auto cb) { Trades::updateJobSkill(1, 101, pieces, cb); },
                                            [&got](const Trades::JobSkillReply& r) {
                                                // A vector left out of a FlatBuffers reply comes
                                                // back as null, so it is counted as 0 cards.
                                                got = {r.gold(), r.job_type(), r.job_skill(),
                                                       r.cards() != nullptr ? r.cards()->size() : 0u};
                                            });
    };
    reports.clear();
    EXPECT_FALSE(levelUp({{102, 1}}, got)) << "a hero of another class";
    EXPECT_FALSE(levelUp({{101, 2}}, got)) << "two pieces where one is asked";
    // Six is also more than the one piece asked, but the report is 1423 and not 919: what is held
    // is checked before the exact count.
    EXPECT_FALSE(levelUp({{101, 6}}, got)) << "more pieces than held";
    ASSERT_TRUE(levelUp({{101, 1}}, got));
    EXPECT_EQ(got.gold, 900u);
    EXPECT_EQ(got.job, 1);
    EXPECT_EQ(got.skill, 101);
    EXPECT_EQ(got.cards, 1u);
    EXPECT_EQ(piecesOf(101), 4u);
    ASSERT_TRUE(levelUp({{101, 1}, {104, 1}}, got)) << "level 1 costs 150 gold and two pieces";
    EXPECT_EQ(got.gold, 750u);
    // Level 2 would ask three pieces and 200 gold, and the player has both. The top level is
    // therefore the one reason to refuse.
    EXPECT_FALSE(levelUp({{101, 1}, {104, 2}}, got)) << "at the highest level";
    EXPECT_EQ(reports, (std::vector<std::string>{"common_994|common_1423", "common_994|common_919",
                                                 "common_994|common_1423", "common_994|common_917"}));
}

// The stars are the evolutions of the two class 1 heroes, 3 + 4 = 7. The reset costs 200 gems, so
// the player starts one gem short.
TEST_F(TownTradeServerTest, SecondListLevelsSpendStarsAndTheResetGivesThemBackForGems) {
    seedPlayer(0, 199);
    hero(101, 1, 3, 0);
    hero(104, 1, 4, 0);
    start();
    const auto levelUp = [&]() {
        return trade<Trades::JobSkill2Reply>([](auto cb) { Trades::updateJobSkill2(1, 201, cb); },
                                             [](const Trades::JobSkill2Reply&) {});
    };
    const auto reset = [&]() {
        return trade<Trades::ResetReply>([](auto cb) { Trades::initJobSkill2(1, cb); }, [](const Trades::ResetReply&) {});
    };
    reports.clear();
    EXPECT_FALSE(reset()) << "nothing spent";
    ASSERT_TRUE(levelUp()) << "7 stars pay 3";
    EXPECT_FALSE(levelUp()) << "4 stars do not pay 5";
    EXPECT_FALSE(reset()) << "199 gems";
    EXPECT_EQ(reports, (std::vector<std::string>{"common_994|common_1423", "common_994|common_919",
                                                 "common_994|common_918"}));
    {
        // The block closes this store before the reset is sent. Holdings are read whole, changed
        // and written back, so the other amounts stay as they were.
        std::unique_ptr<PlayerStore> store = openStore();
        CollectionStore collection(*store);
        CollectionStore::Holdings held = *collection.holdings(kUser);
        held.gems = 200;
        collection.setHoldings(kUser, held);
    }
    ASSERT_TRUE(reset());
    EXPECT_EQ(holdings().gems, 0u);
    ASSERT_TRUE(levelUp()) << "the stars are back";
}

}  // namespace
