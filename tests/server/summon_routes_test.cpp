#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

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

}  // namespace
