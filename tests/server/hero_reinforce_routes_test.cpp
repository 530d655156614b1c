/*
 * Drives the reinforce message against the test server and checks both the reply and the
 * collection store. The fixture adds the material and cost tables; a test then gives the player
 * gold, heroes and pieces, starts the server and sends reinforce(). A step has to pay three
 * materials and the gold together, so the tests make one part too small at a time and check that
 * the rest stays as it was. The last test saves no heroes and relies on what the first hero read
 * hands out.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "collection_store.h"
#include "hero_state_generated.h"
#include "net/messages/packet_manager_hero.h"
#include "server/collection_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Hero 101 reinforces with heroes 102, 103 and 104; a step from +0 takes 2 pieces of each and 300
// gold, from +1 2 pieces and 5000 gold.
class HeroReinforceRoutesTest : public CollectionServerFixture {
protected:
    void SetUp() override {
        CollectionServerFixture::SetUp();
        sample.addFile("character.json", R"([{"id": 101, "m1": 102, "m2": 103, "m3": 104}])");
        sample.addFile("character_data_reinforce.json",
                       R"([{"level": 0, "piece": 2, "gold": 300}, {"level": 1, "piece": 2, "gold": 5000}])");
    }
    // The defaults stay when no reply body comes, and -1 matches no code the tests expect.
    struct Answer {
        int result = -1;
        int reinforce = -1;
        std::uint32_t gold = 0;
    };
    Answer reinforce(std::uint32_t hero) {
        Answer got;
        const bool came = answered([&](auto done) {
            PacketManager::Hero::updateHeroReinforce(hero, [&, done](const char* reply) {
                if (reply != nullptr) {
                    const auto* body = flatbuffers::GetRoot<proto::proto_reinforceHeroResult>(reply);
                    // The gold in the reply is the balance after the request, not the price, and a
                    // refusal for too little gold reports it too.
                    got = {body->result(), body->reinforce(), body->gold()};
                }
                done(reply);
            });
        });
        EXPECT_TRUE(came);
        return got;
    }
    // A hero without a row counts as 0 pieces, so 0 does not tell a missing row from an empty one;
    // where that matters, a test asks the store for the hero itself.
    std::uint32_t piecesOf(std::uint32_t hero) {
        CollectionStore collection(*store);
        const auto found = collection.hero(kUser, hero);
        return found ? found->piece : 0;
    }
};

TEST_F(HeroReinforceRoutesTest, AStepTakesTheMaterialsPiecesAndTheGoldUpToTheCap) {
    holdGold("reinforce", 1000);
    CollectionStore collection(*store);
    ASSERT_TRUE(collection.saveHero(kUser, {101, 10, 1}));
    for (std::uint32_t material : {102u, 103u, 104u}) {
        CollectionStore::Hero held{material, 1, 1};
        // Three pieces each, one more than a step takes, so that 3 - 2 = 1 shows the exact charge.
        held.piece = 3;
        ASSERT_TRUE(collection.saveHero(kUser, held));
    }
    start();
    const Answer done = reinforce(101);
    EXPECT_EQ(done.result, 0);
    EXPECT_EQ(done.reinforce, 1);
    EXPECT_EQ(done.gold, 700u);
    for (std::uint32_t material : {102u, 103u, 104u}) EXPECT_EQ(piecesOf(material), 1u) << material;

    // One piece of each and 700 gold would not pay the second step either, so the answer 20
    // instead of 6 shows that the cap is checked before the cost.
    EXPECT_EQ(reinforce(101).result, 20) << "evolution 1 caps the reinforcement at +1";
    EXPECT_EQ(reinforce(999).result, 1) << "a hero not owned";
}

TEST_F(HeroReinforceRoutesTest, TooFewPiecesOfOneMaterialOrTooLittleGoldChangeNothing) {
    holdGold("short", 1000);
    CollectionStore collection(*store);
    // Evolution 5 keeps the cap out of the way, since the later step from +1 must fail on gold and
    // not on the limit.
    ASSERT_TRUE(collection.saveHero(kUser, {101, 10, 5}));
    for (std::uint32_t material : {102u, 103u}) {
        CollectionStore::Hero held{material, 1, 1};
        held.piece = 9;
        ASSERT_TRUE(collection.saveHero(kUser, held));
    }
    start();
    EXPECT_EQ(reinforce(101).result, 6) << "hero 104 is not held at all";
    // The held materials keep all 9 pieces: a step that lacks one material takes nothing from the
    // others.
    EXPECT_EQ(piecesOf(102), 9u);
    EXPECT_EQ(collection.hero(kUser, 104), std::nullopt) << "a missing material is not made";

    CollectionStore::Hero third{104, 1, 1};
    third.piece = 9;
    ASSERT_TRUE(collection.saveHero(kUser, third));
    CollectionStore::Hero hero = *collection.hero(kUser, 101);
    // Set by hand to reach the cost row of 5000 gold; with 9 pieces of each material now held,
    // gold is the one thing short.
    hero.reinforce = 1;
    ASSERT_TRUE(collection.saveHero(kUser, hero));
    const Answer poor = reinforce(101);
    EXPECT_EQ(poor.result, 6) << "5000 gold asked, 1000 held";
    EXPECT_EQ(poor.gold, 1000u);
    EXPECT_EQ(collection.hero(kUser, 101)->reinforce, 1);
}

// A new player's first hero read gives it the first hero and, of each material hero, the pieces of
// the first reinforce: with the gold earned, the first hero reinforces once.
TEST_F(HeroReinforceRoutesTest, ANewPlayerHoldsThePiecesOfTheFirstReinforce) {
    // Exactly the gold of the first step, so the gift of pieces decides whether it succeeds.
    holdGold("new player", 300);
    start();
    ASSERT_TRUE(answered([](auto done) { PacketManager::Hero::readUserHero(done); }));
    for (std::uint32_t material : {102u, 103u, 104u}) EXPECT_EQ(piecesOf(material), 2u) << material;
    CollectionStore collection(*store);
    ASSERT_TRUE(collection.hero(kUser, 101).has_value());
    // Pieces are kept in a hero row, so a row alone does not mean the hero is owned; level 0 marks
    // one that only holds pieces.
    EXPECT_EQ(collection.hero(kUser, 102)->level, 0) << "a material hero is not owned by its pieces";
    const Answer first = reinforce(101);
    EXPECT_EQ(first.result, 0);
    EXPECT_EQ(first.reinforce, 1);
    for (std::uint32_t material : {102u, 103u, 104u}) EXPECT_EQ(piecesOf(material), 0u) << material;
}

}  // namespace
