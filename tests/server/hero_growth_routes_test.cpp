/*
 * Sends the hero growth messages of the game client to the test server and compares the answered
 * codes with the rows in the collection store. The tests add their data files and save the
 * player's heroes, potions and gold before start(), then send one request at a time. Replies are
 * decoded inside the callback, and the store is read afterwards to show that a success wrote its
 * change and a refusal did not. The legend tests meet in one flag: the event claim sets
 * legendAcquired, and the form switch requires it.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection_store.h"
#include "event_dungeons_generated.h"
#include "hero_generated.h"
#include "hero_state_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_hero.h"
#include "server/collection_server_fixture.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EventDungeons = PacketManager::EventDungeons;

class HeroGrowthRoutesTest : public CollectionServerFixture {
protected:
    // The result the legend switch answered; -1 when the reply did not come or was refused.
    int legendResult(std::uint32_t hero, bool legend) {
        // The outer callback `done` is copied into the inner one and called last, after the result
        // has been taken from the reply. A null reply skips the decoding, so -1 remains and
        // differs from every code the tests expect.
        int result = -1;
        const bool came = answered([&](auto done) {
            EventDungeons::updateLegendHero(static_cast<int>(hero), legend, [&, done](const char* reply) {
                if (reply != nullptr) result = flatbuffers::GetRoot<proto::proto_updateLegendHeroResult>(reply)->result();
                done(reply);
            });
        });
        EXPECT_TRUE(came);
        return result;
    }
};

TEST_F(HeroGrowthRoutesTest, TheLegendFormSwitchesOnlyWhenUnlockedAndKnown) {
    // Only 105 has a legend row. Hero 106 is saved as unlocked but has none, which separates the
    // answer 50 for an unknown form from the 5 for a locked or unowned hero.
    sample.addFile("legend_character.json", R"([{"id": 105}])");
    CollectionStore collection(*store);
    // The three values are the hero's id, level and evolution.
    CollectionStore::Hero locked{105, 10, 2};
    ASSERT_TRUE(collection.saveHero(kUser, locked));
    CollectionStore::Hero unknown{106, 10, 2};
    unknown.legendAcquired = true;
    ASSERT_TRUE(collection.saveHero(kUser, unknown));
    start();
    EXPECT_EQ(legendResult(105, true), 5);
    EXPECT_EQ(legendResult(106, true), 50);
    EXPECT_EQ(legendResult(999, false), 5);

    // Starts from the stored row so that saving it back changes nothing but the unlock flag.
    CollectionStore::Hero unlocked = *collection.hero(kUser, 105);
    unlocked.legendAcquired = true;
    ASSERT_TRUE(collection.saveHero(kUser, unlocked));
    EXPECT_EQ(legendResult(105, true), 127);
    EXPECT_TRUE(collection.hero(kUser, 105)->legend);
    EXPECT_EQ(legendResult(105, false), 127);
    EXPECT_FALSE(collection.hero(kUser, 105)->legend);
    // Both switches rewrote the hero, and the level of 10 must have survived them.
    EXPECT_EQ(collection.hero(kUser, 105)->level, 10);
}

TEST_F(HeroGrowthRoutesTest, TheLegendHeroRowWaitsForEveryQuestAndUnlocksTheOwnedHerosForm) {
    sample.addFile("legend_character.json", R"([{"id": 105}])");
    // Row 1 asks for a count of 0, so it can be claimed without any progress. Rows 5 and 6 grant a
    // legend form: one for the owned hero 105, the other for 999, which the player lacks.
    sample.addFile("event_quest.json",
                   R"([{"eventidx": 58, "idx": 1, "category_idx": 1, "quest_count": 0, "reward_type": 2, "reward_count": 5},)"
                   R"( {"eventidx": 58, "idx": 5, "category_idx": 6, "reward_type": 19, "reward_idx": 105, "reward_count": 1},)"
                   R"( {"eventidx": 58, "idx": 6, "category_idx": 6, "reward_type": 19, "reward_idx": 999, "reward_count": 1}])");
    CollectionStore collection(*store);
    ASSERT_TRUE(collection.saveHero(kUser, {105, 10, 2}));
    start();
    const auto claim = [this](int row) {
        int result = -1;
        EXPECT_TRUE(answered([&](auto done) {
            EventDungeons::rewardLegendHeroEvent(row, [&, done](const char* reply) {
                if (reply != nullptr) result = flatbuffers::GetRoot<proto::proto_rewardLegendHeroEventReply>(reply)->result();
                done(reply);
            });
        }));
        return result;
    };
    // The order of the claims matters: row 5 answers 102 until row 1 is taken, 127 once it is, and
    // 103 when claimed again. The refused first claim must not use the row up, or the later one
    // could not succeed.
    EXPECT_EQ(claim(5), 102) << "a quest is still to take";
    EXPECT_FALSE(collection.hero(kUser, 105)->legendAcquired);
    EXPECT_EQ(claim(1), 127);
    EXPECT_EQ(claim(6), 13) << "a hero the player does not own";
    EXPECT_EQ(claim(5), 127);
    EXPECT_TRUE(collection.hero(kUser, 105)->legendAcquired);
    EXPECT_EQ(claim(5), 103);
    // Uses the form the claim unlocked, which is why this test also needs the legend row of hero
    // 105.
    EXPECT_EQ(legendResult(105, true), 127);
}

TEST_F(HeroGrowthRoutesTest, LevelUpsChargeTheirRowsOnlyWhenHeldAndNeverPastTheCap) {
    // Hero 105 at level 10 of evolution 0 under a cap of 13; the sample settings name no potion,
    // so item 10001 is the one charged.
    sample.addFile("character_data_exp.json",
                   R"([{"level": 10, "count": 2, "gold": 100}, {"level": 11, "count": 3, "gold": 150},)"
                   R"( {"level": 12, "count": 4, "gold": 200}, {"level": 13, "count": 5, "gold": 250}])");
    sample.addFile("character_data_maxlevel.json", R"([{"level": 0, "max_level": 13}])");
    CollectionStore collection(*store);
    ASSERT_TRUE(collection.saveHero(kUser, {105, 10, 0}));
    ASSERT_TRUE(collection.setItemCount(kUser, 10001, 6));
    holdGold("levels", 1000);
    start();

    // The last three fields are the state expected after the request, read for hero 105 even when
    // the request names another hero.
    struct Case {
        std::uint32_t hero;
        std::uint32_t count;
        std::int64_t potionsBefore;  // set before the request; -1 keeps what is held
        int result;
        int level;
        std::int64_t potions;
        std::uint32_t gold;
    };
    // The cases run in order on one player, so each starts from what the one before left. The
    // second leaves 6 - 5 = 1 potion and 1000 - 250 = 750 gold; the fifth pays row 12 and leaves
    // 20 - 4 = 16 and 750 - 200 = 550. The fourth could pay its 9 potions and 450 gold, so the cap
    // alone refuses it.
    const Case cases[] = {
        {105, 3, -1, 2, 10, 6, 1000},  // nine potions needed, six held
        {105, 2, -1, 0, 12, 1, 750},   // rows 10 and 11
        {105, 1, -1, 2, 12, 1, 750},   // row 12 needs four
        {105, 2, 20, 2, 12, 20, 750},  // 14 would pass the cap
        {105, 1, -1, 0, 13, 16, 550},  // up to the cap exactly
        {105, 0, -1, 2, 13, 16, 550},  // nothing asked for
        {999, 1, -1, 1, 13, 16, 550},  // not owned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " x" + std::to_string(c.count));
        if (c.potionsBefore >= 0) { ASSERT_TRUE(collection.setItemCount(kUser, 10001, c.potionsBefore)); }
        int result = -1;
        ASSERT_TRUE(answered([&](auto done) {
            PacketManager::Hero::updateHeroLevel(c.hero, c.count, [&, done](const char* reply) {
                if (reply != nullptr) result = flatbuffers::GetRoot<proto::proto_heroLevelUpResult>(reply)->result();
                done(reply);
            });
        }));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(collection.hero(kUser, 105)->level, c.level);
        EXPECT_EQ(collection.itemCount(kUser, 10001), c.potions);
        EXPECT_EQ(collection.gold(kUser), c.gold);
    }
}

TEST_F(HeroGrowthRoutesTest, ANewPlayerStartsWithTheFirstHeroAndSomePotions) {
    // No hero is saved beforehand: the first hero read is what creates hero 101 and the potions,
    // so the store is checked after it.
    start();
    ASSERT_TRUE(answered([](auto done) { PacketManager::Hero::readUserHero(done); }));
    CollectionStore collection(*store);
    const std::optional<CollectionStore::Hero> first = collection.hero(kUser, 101);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->evolution, 1);
    EXPECT_EQ(UserInfo::getInstance().getCharacter(101)->getLevel(), 1);
    // The sample settings name no potion: the default one is given.
    EXPECT_EQ(collection.itemCount(kUser, 10001), 5);
    // Only once: the player holds a hero now.
    ASSERT_TRUE(collection.setItemCount(kUser, 10001, 0));
    // The potions were set to 0 just before, so a second gift would show up as 5.
    ASSERT_TRUE(answered([](auto done) { PacketManager::Hero::readUserHero(done); }));
    EXPECT_EQ(collection.itemCount(kUser, 10001), 0);
}

}  // namespace
