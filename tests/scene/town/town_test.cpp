#include "scene/town/town.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/autorelease_pool.h"
#include "state/player_fixture.h"

namespace {

using TownTest = PlayerFixture;

TEST_F(TownTest, TownIsFoundWhileItLivesAndWalksTheFieldTeam) {
    EXPECT_EQ(Town::getInstance(), nullptr);
    giveHeroes({{101}, {105}, {106}});
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 2.0f);
    user().clearDeckInfos();
    user().setContentDeckIdx(0, 1);
    user().setUnitSlot(0, 0, 105);

    Town* town = Town::create();
    ASSERT_NE(town, nullptr);
    town->retain();
    EXPECT_EQ(Town::getInstance(), town);
    EXPECT_EQ(town->getWalkingHeroes(), (std::vector<int>{105}));

    user().setUnitSlot(0, 2, 106);
    EXPECT_EQ(town->getWalkingHeroes(), (std::vector<int>{105}));
    town->changeCharacter();
    EXPECT_EQ(town->getWalkingHeroes(), (std::vector<int>{105, 106}));

    platform::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Town::getInstance(), town);
    town->release();
    EXPECT_EQ(Town::getInstance(), nullptr);
}

}  // namespace
