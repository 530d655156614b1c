#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "creature_store.h"
#include "net/messages/packet_manager_summons.h"
#include "net/messages/packet_manager_timers.h"
#include "server/equipment_messages_fixture.h"
#include "server/timed_offer_checks.h"
#include "summon_generated.h"

namespace proto = GameWeb::Document::Protocol::Definition;

namespace {

using Summons = PacketManager::Summons;

// The pick-up summon against the local server: a single draw costs 100 gems, ten draws 900. The
// hero table holds heroes 101 to 116; a summon names 15 of them.
class SummonRoutesTest : public EquipmentMessagesFixture {
protected:
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        sample.addFile("select_summon_hero.json", R"([{"idx": 5, "type": 1, "1_price": 100, "10_price": 900},
                                                      {"idx": 105, "type": 3, "normal": 10},
                                                      {"idx": 106, "type": 3, "normal": 30}])");
        std::string heroes = "[";
        for (int id = 101; id <= 116; ++id) heroes += (id > 101 ? ", " : "") + std::string(R"({"id": )") + std::to_string(id) + "}";
        sample.addFile("character.json", heroes + "]");
        sample.addFile("setting.json", R"([{"idx": "ad_free_pickme", "value": 2}])");
        timed_offer_checks::addOffers(sample);
    }

    // The summon's result, or -1 when no reply came.
    int summon(Summons::PickupType type, std::vector<unsigned int> heroes, bool byAd = false) {
        int result = -1;
        bool done = false;
        Summons::summonPickupGacha(type, std::move(heroes), byAd, [&](const char* reply) {
            done = true;
            result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_summonReply>(reply)->result() : -1;
        });
        return until([&done] { return done; }) ? result : -1;
    }
    bool watchAdvert() {
        bool done = false;
        PacketManager::Timers::finishAds(27, 2, [&done](int) { done = true; });
        return until([&done] { return done; });
    }

    // Heroes 101 to 115, in that order.
    static std::vector<unsigned int> fifteen() {
        std::vector<unsigned int> ids(15);
        std::iota(ids.begin(), ids.end(), 101u);
        return ids;
    }

    std::optional<CollectionStore::Hero> stored(std::uint32_t hero) { return equip->hero(kUser, hero); }
};

// The heroes a summon gives are kept: before, the reply listed them but the store forgot them,
// so the next read of the collection lost every summoned hero.
TEST_F(SummonRoutesTest, SummonedHeroesJoinTheCollectionAndARepeatAddsAPiece) {
    startWithPlayer(0, 2000);
    ASSERT_FALSE(stored(101));
    ASSERT_EQ(summon(static_cast<Summons::PickupType>(0), fifteen()), 127);
    // The summon opens the offers of goods gained.
    EXPECT_EQ(timed_offer_checks::openedBy(13), std::vector<int>{9013});
    const std::optional<CollectionStore::Hero> first = stored(101);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->piece, 0u);
    EXPECT_FALSE(stored(102));
    EXPECT_EQ(equip->holdings(kUser)->gems, 1900u);

    // Ten draws over the fifteen: 102 to 110 join, 101 gains a piece.
    ASSERT_EQ(summon(static_cast<Summons::PickupType>(1), fifteen()), 127);
    EXPECT_EQ(stored(101)->piece, 1u);
    for (std::uint32_t hero = 102; hero <= 110; ++hero) {
        ASSERT_TRUE(stored(hero)) << hero;
        EXPECT_EQ(stored(hero)->piece, 0u) << hero;
    }
    EXPECT_FALSE(stored(111));
    EXPECT_EQ(equip->holdings(kUser)->gems, 1000u);
}

// A hero held only as pieces (a material at evolution 0, as a new player holds the first hero's)
// joins when drawn: before, it only gained a piece and stayed out of every team.
TEST_F(SummonRoutesTest, AHeroHeldOnlyAsPiecesJoinsAndKeepsThem) {
    startWithPlayer(0, 2000);
    CollectionStore::Hero material{104};
    material.piece = 3;
    ASSERT_TRUE(equip->saveHero(kUser, material));
    ASSERT_EQ(summon(static_cast<Summons::PickupType>(1), fifteen()), 127);
    const std::optional<CollectionStore::Hero> hero = stored(104);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->evolution, 1);
    EXPECT_EQ(hero->piece, 3u);
    EXPECT_EQ(equip->holdings(kUser)->gems, 1100u);
}

TEST_F(SummonRoutesTest, ASummonTheGemsCannotPayKeepsNoHero) {
    startWithPlayer(0, 150);
    EXPECT_EQ(summon(static_cast<Summons::PickupType>(1), fifteen()), 2);
    EXPECT_FALSE(stored(101));
    EXPECT_TRUE(timed_offer_checks::openedBy(13).empty());
    EXPECT_EQ(equip->holdings(kUser)->gems, 150u);
}

// The server draws only from a choice the popup could have made: 15 distinct heroes of the hero
// table. Before, it drew from whatever the body named, a single hero included.
TEST_F(SummonRoutesTest, AChoiceOtherThanFifteenDistinctHeroesIsRefusedAndChargesNothing) {
    struct Case {
        const char* name;
        std::vector<unsigned int> heroes;
    };
    std::vector<unsigned int> fourteen = fifteen();
    fourteen.pop_back();
    std::vector<unsigned int> sixteen = fifteen();
    sixteen.push_back(116);
    std::vector<unsigned int> repeated = fourteen;
    repeated.push_back(101);
    std::vector<unsigned int> unknown = fourteen;
    unknown.push_back(999);
    std::vector<unsigned int> zero = fourteen;
    zero.push_back(0);
    const Case cases[] = {{"none", {}},           {"one hero", {105}},      {"fourteen", fourteen},
                          {"sixteen", sixteen},   {"a repeat", repeated},   {"no such hero", unknown},
                          {"hero 0", zero}};
    startWithPlayer(0, 2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int type : {0, 1}) EXPECT_EQ(summon(static_cast<Summons::PickupType>(type), c.heroes), 3);
        EXPECT_FALSE(stored(101));
        EXPECT_FALSE(stored(105));
        EXPECT_EQ(equip->holdings(kUser)->gems, 2000u);
    }
}

// An advert summon is one draw paid by a watched advert, never by a flag alone: before, the flag
// was ignored and the gems charged, so a client could also claim adverts it never watched.
TEST_F(SummonRoutesTest, AnAdvertSummonSpendsOneCountedAdvertAndNoGems) {
    startWithPlayer(0, 0);
    EXPECT_EQ(summon(static_cast<Summons::PickupType>(0), fifteen(), true), 10);
    EXPECT_FALSE(stored(101));

    ASSERT_TRUE(watchAdvert());
    // Ten draws are never an advert's.
    EXPECT_EQ(summon(static_cast<Summons::PickupType>(1), fifteen(), true), 10);
    EXPECT_EQ(summon(static_cast<Summons::PickupType>(0), fifteen(), true), 127);
    EXPECT_TRUE(stored(101));
    EXPECT_EQ(equip->holdings(kUser)->gems, 0u);
    // That advert is spent.
    EXPECT_EQ(summon(static_cast<Summons::PickupType>(0), fifteen(), true), 10);
    EXPECT_EQ(stored(101)->piece, 0u);
}

// The creature and data-chip summons against the local server. The creature summon draws only
// rarity 2 (creature 3005); the chip summon's chances, under its "itemidx" 701, name chip 3111 only.
class CreatureAndChipSummonTest : public EquipmentMessagesFixture {
protected:
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        sample.addFile("zuvuvor_summon.json", R"([{"idx": 1, "type": 1, "per_1": 0, "per_2": 1, "per_3": 0,
                                                   "per_4": 0, "per_5": 0, "1_price": 300, "10_price": 2700}])");
        sample.addFile("zuvuvor.json", R"([{"id": 3001, "rarity": 1}, {"id": 3005, "rarity": 2}])");
        sample.addFile("equipment_data_chip_summon.json",
                       R"([{"idx": 1, "type": 1, "itemidx": 701, "1_price": 100, "10_price": 900}])");
        sample.addFile("summon_probability.json", R"([{"idx": 701, "num": 1, "i_type": 20, "i_idx": 3111,
                                                       "i_count": 1, "i_per": 1.0}])");
    }

    template <class Send>
    bool summon(Send send) {
        bool done = false;
        send([&done](const char*) { done = true; });
        return until([&done] { return done; });
    }
};

// Before, the summon answered a creature but kept none, so the creature list never showed it.
// Each case is one summon after the ones above it.
TEST_F(CreatureAndChipSummonTest, SummonedCreaturesAreKeptAndARepeatAddsAPieceEachDraw) {
    startWithPlayer(0, 3300);
    CreatureStore creatures(*players);
    // A row of pieces only, as an earlier reward leaves it: the summon makes it the creature.
    ASSERT_TRUE(creatures.setCreature(kUser, CreatureStore::Creature{3005, 0, 0, 0, 4, {0, 0}}));
    struct Case {
        int type;
        std::int32_t level, pieces;
        std::uint32_t gems;
    };
    for (const Case& c : {Case{0, 1, 4, 3000}, Case{1, 1, 14, 300}, Case{1, 1, 14, 300}}) {
        SCOPED_TRACE(std::to_string(c.type) + " leaves " + std::to_string(c.gems));
        ASSERT_TRUE(summon([&c](auto done) {
            PacketManager::Summons::summonZuvuvorGacha(static_cast<PacketManager::Summons::ZuvuvorType>(c.type),
                                                       false, done);
        }));
        const std::optional<CreatureStore::Creature> creature = creatures.creature(kUser, 3005);
        ASSERT_TRUE(creature);
        EXPECT_EQ(creature->level, c.level);
        EXPECT_EQ(creature->pieces, c.pieces);
        EXPECT_EQ(equip->holdings(kUser)->gems, c.gems);
    }
    // Only the drawn rarity: the rarity-1 creature was never given.
    EXPECT_FALSE(creatures.creature(kUser, 3001));
}

TEST_F(CreatureAndChipSummonTest, SummonedDataChipsAreKeptAsItemsFromTheSummonsChances) {
    startWithPlayer(0, 1000);
    ASSERT_TRUE(summon([](auto done) {
        PacketManager::Summons::summonDataChip(static_cast<PacketManager::Summons::DataChipType>(1), false, done);
    }));
    EXPECT_EQ(equip->itemCount(kUser, 3111), 10);
    // The summon's own index is no chip.
    EXPECT_EQ(equip->itemCount(kUser, 701), 0);
    ASSERT_EQ(UserInfo::getInstance().summonResults.size(), 1u);
    EXPECT_EQ(UserInfo::getInstance().summonResults[0].index, 3111);
    EXPECT_EQ(UserInfo::getInstance().summonResults[0].count, 10);
    ASSERT_TRUE(summon([](auto done) {
        PacketManager::Summons::summonDataChip(static_cast<PacketManager::Summons::DataChipType>(0), false, done);
    }));
    EXPECT_EQ(equip->itemCount(kUser, 3111), 11);
    EXPECT_EQ(equip->holdings(kUser)->gems, 0u);
}

}  // namespace
