#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "collection_store.h"
#include "hero_generated.h"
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
    sample.addFile("legend_character.json", R"([{"id": 105}])");
    CollectionStore collection(*store);
    CollectionStore::Hero locked{105, 10, 2};
    ASSERT_TRUE(collection.saveHero(kUser, locked));
    CollectionStore::Hero unknown{106, 10, 2};
    unknown.legendAcquired = true;
    ASSERT_TRUE(collection.saveHero(kUser, unknown));
    start();
    EXPECT_EQ(legendResult(105, true), 5);
    EXPECT_EQ(legendResult(106, true), 50);
    EXPECT_EQ(legendResult(999, false), 5);

    CollectionStore::Hero unlocked = *collection.hero(kUser, 105);
    unlocked.legendAcquired = true;
    ASSERT_TRUE(collection.saveHero(kUser, unlocked));
    EXPECT_EQ(legendResult(105, true), 127);
    EXPECT_TRUE(collection.hero(kUser, 105)->legend);
    EXPECT_EQ(legendResult(105, false), 127);
    EXPECT_FALSE(collection.hero(kUser, 105)->legend);
    EXPECT_EQ(collection.hero(kUser, 105)->level, 10);
}

TEST_F(HeroGrowthRoutesTest, ANewPlayerStartsWithTheFirstHeroAndSomePotions) {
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
    ASSERT_TRUE(answered([](auto done) { PacketManager::Hero::readUserHero(done); }));
    EXPECT_EQ(collection.itemCount(kUser, 10001), 0);
}

}  // namespace
