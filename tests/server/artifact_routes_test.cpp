/*
 * Upgrades one hero's artifact through the client call and checks the result code, level, gold and
 * item stocks of the reply. SetUp writes small tables, a test then stores gold, heroes and items,
 * starts the server and sends upgrades one after another, so later calls build on the level and
 * gold that earlier ones left. After refusals the hero records are read back from the store, since
 * a refusal must take nothing.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "collection_store.h"
#include "equipment_generated.h"
#include "net/messages/packet_manager_growth.h"
#include "server/collection_server_fixture.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Material = PacketManager::Growth::ArtifactMaterial;

// Hero 101's artifact: level 1 costs 100 gold, level 2 200 gold and 2 of item 402, level 3 300
// gold and 5 pieces of class-1 heroes; the highest level is 3. Heroes 102 (class 1) and 103
// (class 2) hold 4 pieces each. The artifact opens at evolution 6.
class ArtifactRoutesTest : public CollectionServerFixture {
protected:
    void SetUp() override {
        CollectionServerFixture::SetUp();
        sample.addFile("character.json", R"([{"id": 101, "class": 1}, {"id": 102, "class": 1}, {"id": 103, "class": 2}])");
        // An `m_idx` of 1 without a type is gold and 402 is an item, while `m_type3` turns
        // `m_idx3` into a hero class: the third row asks for 5 pieces of class 1.
        sample.addFile("character_artifact.json", R"([
            {"character_idx": 101, "e_level": 1, "m_idx1": 1, "m_count1": 100},
            {"character_idx": 101, "e_level": 2, "m_idx1": 1, "m_count1": 200, "m_idx2": 402, "m_count2": 2},
            {"character_idx": 101, "e_level": 3, "m_idx1": 1, "m_count1": 300, "m_type3": 1, "m_idx3": 1, "m_count3": 5}])");
        sample.addFile("setting.json", R"([{"idx": "character_unique_slot_reinforce_max_open", "value": 3},)"
                                       R"( {"idx": "character_unique_slot_open", "value": 6}])");
    }
    void TearDown() override {
        // The player state is a singleton, so heroes left in it would reach the next test.
        UserInfo::getInstance().setCharacters({});
        CollectionServerFixture::TearDown();
    }
    // The -1 defaults keep a field that was never filled apart from a real 0, such as the artifact
    // level 0 of a refused hero.
    struct Answer {
        int result = -1;
        int level = -1;
        int gold = -1;
        std::vector<std::array<std::uint32_t, 3>> stocks;
    };
    Answer upgrade(const std::vector<Material>& materials) {
        Answer got;
        const bool came = answered([&](auto done) {
            PacketManager::Growth::updateArtifactReinforce(101, materials, [&, done](const char* reply) {
                // A null reply fills nothing but still calls `done`, so the wait ends and the
                // caller's checks fail on the -1 values.
                if (reply != nullptr) {
                    const auto* body = flatbuffers::GetRoot<proto::proto_reinforceHeroArtifactReply>(reply);
                    got.result = body->result();
                    got.level = body->artifact_level();
                    got.gold = body->gold();
                    if (body->stocks() != nullptr)
                        for (const auto* stock : *body->stocks()) got.stocks.push_back({stock->type(), stock->index(), stock->count()});
                }
                done(reply);
            });
        });
        EXPECT_TRUE(came);
        return got;
    }
    // Replaces the whole hero record, at hero level 1. A call must therefore name the artifact
    // level to keep: `hold(101, 1, 2)` adds a piece and stays at level 2, where the default would
    // fall back to 0. It writes to the shared store, so it also works after the server has
    // started.
    void hold(std::uint32_t hero, std::uint32_t pieces, std::int32_t artifact = 0, std::int32_t evolution = 6) {
        CollectionStore collection(*store);
        CollectionStore::Hero held{hero, 1, evolution};
        held.piece = pieces;
        held.artifactLevel = artifact;
        ASSERT_TRUE(collection.saveHero(kUser, held));
    }
    CollectionStore::Hero heroOf(std::uint32_t hero) { return CollectionStore(*store).hero(kUser, hero).value(); }
};

TEST_F(ArtifactRoutesTest, EachLevelTakesItsGoldItemsAndPickedPieces) {
    holdGold("artifact", 1000);
    hold(101, 0);
    hold(102, 4);
    hold(103, 4);
    CollectionStore(*store).setItemCount(kUser, 402, 3);
    start();
    Answer done = upgrade({});
    EXPECT_EQ(done.result, 127);
    EXPECT_EQ(done.level, 1);
    EXPECT_EQ(done.gold, 900);
    // Level 2 takes 200 of the 900 gold left and 2 of the 3 items 402, hence 700 gold and a stock
    // of 1.
    done = upgrade({});
    EXPECT_EQ(done.result, 127);
    EXPECT_EQ(done.gold, 700);
    EXPECT_EQ(done.stocks, (std::vector<std::array<std::uint32_t, 3>>{{3, 402, 1}}));
    EXPECT_EQ(upgrade({{102, 4}}).result, 6) << "four pieces where five are asked";
    EXPECT_EQ(upgrade({{102, 4}, {103, 1}}).result, 6) << "hero 103 is of another class";
    EXPECT_EQ(upgrade({{102, 5}}).result, 6) << "hero 102 holds only four";
    // Read from the store after three refusals in a row: neither the picked pieces nor the level
    // reached may have moved.
    EXPECT_EQ(heroOf(102).piece, 4u);
    EXPECT_EQ(heroOf(101).artifactLevel, 2);

    hold(101, 1, 2);
    // The upgraded hero may pay with its own pieces, as it is of class 1 too: 4 from hero 102 and
    // 1 from hero 101 make the 5 asked.
    done = upgrade({{102, 4}, {101, 1}});
    EXPECT_EQ(done.result, 127);
    EXPECT_EQ(done.level, 3);
    EXPECT_EQ(heroOf(101).artifactLevel, 3);
    EXPECT_EQ(heroOf(101).piece, 0u);
    EXPECT_EQ(heroOf(102).piece, 0u);
    EXPECT_EQ(upgrade({}).result, 5) << "the highest level has no next one";
}

TEST_F(ArtifactRoutesTest, TooLittleGoldOrAHeroNotHeldChangesNothing) {
    holdGold("poor", 50);
    start();
    // The 50 gold would not pay for level 1 either, so the 8 also shows that the missing hero is
    // reported ahead of the gold.
    EXPECT_EQ(upgrade({}).result, 8) << "no hero 101 yet";
    hold(101, 0);
    const Answer refused = upgrade({});
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.gold, 50);
    EXPECT_EQ(heroOf(101).artifactLevel, 0);
}

TEST_F(ArtifactRoutesTest, AHeroBelowTheOpeningEvolutionKeepsItsArtifactAndTheGold) {
    holdGold("early", 1000);
    // Evolution 5 is one below the opening value 6. The gold would suffice, so evolution alone
    // causes the refusal, and the same upgrade passes once the hero is stored with 6.
    hold(101, 0, 0, 5);
    start();
    const Answer refused = upgrade({});
    EXPECT_EQ(refused.result, 9);
    EXPECT_EQ(refused.level, 0);
    EXPECT_EQ(refused.gold, 1000);
    EXPECT_EQ(heroOf(101).artifactLevel, 0);
    hold(101, 0, 0, 6);
    EXPECT_EQ(upgrade({}).result, 127);
}

}  // namespace
