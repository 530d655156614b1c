#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "creature_store.h"
#include "net/messages/packet_manager_summons.h"
#include "server/equipment_messages_fixture.h"

namespace {

using Summons = PacketManager::Summons;

// The pick-up summon against the local server: a single draw costs 100 gems, ten draws 900.
class SummonRoutesTest : public EquipmentMessagesFixture {
protected:
    void SetUp() override {
        EquipmentMessagesFixture::SetUp();
        sample.addFile("select_summon_hero.json", R"([{"idx": 5, "type": 1, "1_price": 100, "10_price": 900},
                                                      {"idx": 105, "type": 3, "normal": 10},
                                                      {"idx": 106, "type": 3, "normal": 30}])");
    }

    bool summon(Summons::PickupType type, std::vector<unsigned int> heroes) {
        bool done = false;
        Summons::summonPickupGacha(type, std::move(heroes), false, [&done](const char*) { done = true; });
        return until([&done] { return done; });
    }

    std::optional<CollectionStore::Hero> stored(std::uint32_t hero) { return equip->hero(kUser, hero); }
};

// The heroes a summon gives are kept: before, the reply listed them but the store forgot them,
// so the next read of the collection lost every summoned hero.
TEST_F(SummonRoutesTest, SummonedHeroesJoinTheCollectionAndARepeatAddsAPiece) {
    startWithPlayer(0, 2000);
    ASSERT_FALSE(stored(105));
    ASSERT_TRUE(summon(static_cast<Summons::PickupType>(0), {105}));
    const std::optional<CollectionStore::Hero> first = stored(105);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->piece, 0u);
    EXPECT_EQ(equip->holdings(kUser)->gems, 1900u);

    // Ten draws over two chosen heroes: 106 joins once, each further draw is a piece.
    ASSERT_TRUE(summon(static_cast<Summons::PickupType>(1), {105, 106}));
    ASSERT_TRUE(stored(105));
    ASSERT_TRUE(stored(106));
    EXPECT_EQ(stored(105)->piece, 5u);
    EXPECT_EQ(stored(106)->piece, 4u);
    EXPECT_EQ(equip->holdings(kUser)->gems, 1000u);
}

// Ten draws over four chosen heroes give each of them: the way a player gains a full team. A hero
// held only as pieces (a material at evolution 0, as a new player holds the first hero's) joins
// too: before, it only gained a piece and stayed out of every team.
TEST_F(SummonRoutesTest, TenDrawsOverFourHeroesKeepEachOfThem) {
    startWithPlayer(0, 2000);
    CollectionStore::Hero material{104};
    material.piece = 3;
    ASSERT_TRUE(equip->saveHero(kUser, material));
    ASSERT_TRUE(summon(static_cast<Summons::PickupType>(1), {102, 103, 104, 105}));
    const struct {
        std::uint32_t hero;
        std::uint32_t pieces;
    } drawn[] = {{102, 2}, {103, 2}, {104, 4}, {105, 1}};
    for (const auto& d : drawn) {
        SCOPED_TRACE(d.hero);
        const std::optional<CollectionStore::Hero> hero = stored(d.hero);
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->evolution, 1);
        EXPECT_EQ(hero->piece, d.pieces);
    }
    EXPECT_EQ(equip->holdings(kUser)->gems, 1100u);
}

TEST_F(SummonRoutesTest, ARefusedSummonKeepsNoHeroAndAHeroOfIndexZeroIsNeverKept) {
    startWithPlayer(0, 150);
    ASSERT_TRUE(summon(static_cast<Summons::PickupType>(1), {105}));
    EXPECT_FALSE(stored(105));
    EXPECT_EQ(equip->holdings(kUser)->gems, 150u);

    ASSERT_TRUE(summon(static_cast<Summons::PickupType>(0), {0}));
    EXPECT_FALSE(stored(0));
    EXPECT_EQ(equip->holdings(kUser)->gems, 150u);
}

// The gems were charged before the draw, so a summon whose chosen heroes were all index 0 (or
// none) took the price and gave nothing. Now it is refused and nothing is charged.
TEST_F(SummonRoutesTest, ASummonThatDrawsNothingChargesNothing) {
    struct Case {
        const char* name;
        int type;
        std::vector<unsigned int> heroes;
    };
    const Case cases[] = {
        {"one draw of hero 0", 0, {0}},
        {"ten draws of hero 0", 1, {0, 0}},
        {"one draw of no hero", 0, {}},
        {"ten draws of no hero", 1, {}},
    };
    startWithPlayer(0, 2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(summon(static_cast<Summons::PickupType>(c.type), c.heroes));
        EXPECT_FALSE(stored(0));
        EXPECT_EQ(equip->holdings(kUser)->gems, 2000u);
    }
    // A choice that holds one real hero among zeros is still a summon: charged, and the hero kept.
    ASSERT_TRUE(summon(static_cast<Summons::PickupType>(1), {0, 105}));
    ASSERT_TRUE(stored(105));
    EXPECT_EQ(stored(105)->piece, 4u);
    EXPECT_EQ(equip->holdings(kUser)->gems, 1100u);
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
