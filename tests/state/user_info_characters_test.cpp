/*
 * Checks how the player's heroes, creatures and pets are looked up, filtered and replaced, and how
 * creature fail counts are kept in UserDefault. The fixture's give calls fill the lists, and the
 * queries then read the records in them, with level 0 counting as not owned. Reference counts are
 * checked along the way, since replaced lists must let go of their records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/io/user_default.h"
#include "player_fixture.h"

namespace {

using UserInfoCharactersTest = PlayerFixture;

TEST_F(UserInfoCharactersTest, HeroQueriesReadOwnershipFromTheRecords) {
    giveHeroes({{101, 10, 3, 1},
                {102, 0, 0, 2, 10},
                {103, 0, 0, 1, 9},
                {104, 5, 5, 2},
                {105, 0, 0, 2, 12},
                {106, 30, 12, 1, 40}});
    EXPECT_EQ(user().getCharacter(104)->getLevel(), 5);
    EXPECT_EQ(user().getCharacter(999), nullptr);
    // The bound is inclusive: 104 holds exactly 5 and is listed.
    EXPECT_EQ(idsOf(user().getEvolHigherCharacter(5)), (std::vector<int>{104, 106}));
    EXPECT_EQ(user().getCharacterIdx(2), (std::vector<int>{102, 104, 105}));
    // Not owned, ten pieces or more: the later of 102 and 105; 103 lacks one piece, 106 is owned.
    EXPECT_EQ(user().getSummonAvailableUnit(), 105);
    // The new list takes the place of the old one. Were it merged in, 105 would still be found
    // here.
    giveHeroes({{103, 0, 0, 1, 9}});
    EXPECT_EQ(user().getSummonAvailableUnit(), 0);
}

TEST_F(UserInfoCharactersTest, ReplacingTheListsReleasesTheRecordsTheyHeld) {
    giveZuvuvors({71});
    InfoMonster* old = user().getZuvuvor(71);
    // The extra reference keeps the record alive after its list is replaced, so that its count can
    // be read: 2 falls to 1.
    old->retain();
    giveZuvuvors({72});
    EXPECT_EQ(old->getReferenceCount(), 1u);
    static_cast<platform::Ref*>(old)->release();
    EXPECT_EQ(user().getZuvuvor(71), nullptr);
    ASSERT_NE(user().getZuvuvor(72), nullptr);
    givePets({51});
    EXPECT_EQ(user().getPet(51)->getIdx(), 51);
    EXPECT_EQ(user().getPet().size(), 1u);
}

TEST_F(UserInfoCharactersTest, CreaturesOfARarityAreTheOwnedOnesInListOrder) {
    giveZuvuvors({71, 72, 73, 74});
    const int rarities[] = {5, 5, 4, 5};
    for (int i = 0; i < 4; ++i) user().getZuvuvor(71 + i)->setRarity(rarities[i]);
    // Level 0 makes 72 unowned, so it is missing from the rarity 5 result although its rarity
    // matches.
    user().getZuvuvor(72)->setLevel(0);
    EXPECT_EQ(idsOf(user().getZuvuvorFromRarity(5)), (std::vector<int>{71, 74}));
    EXPECT_EQ(idsOf(user().getZuvuvorFromRarity(4)), (std::vector<int>{73}));
    EXPECT_TRUE(user().getZuvuvorFromRarity(3).empty());
    // The list's references are the caller's: the player's own stays one per record.
    EXPECT_EQ(user().getZuvuvor(71)->getReferenceCount(), 1u);
}

TEST_F(UserInfoCharactersTest, CreatureFailCountsAreKeptOnTheDevice) {
    EXPECT_EQ(UserInfo::getZuvuvorSealLocalData(71, 2), 0);
    EXPECT_EQ(UserInfo::getZuvuvorDungeonFailLocalData(12), 0);
    UserInfo::saveZuvuvorSealLocalData(71, 2, 4);
    UserInfo::saveZuvuvorDungeonFailLocalData(12, 3);
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("zuvuvor_71_seal_2_fail"), 4);
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("dungeon_zuvuvor_12_fail"), 3);
    // The key holds both the creature and the seal number, so the count of 4 for seal 2 leaves
    // seal 3 at its default of 0.
    EXPECT_EQ(UserInfo::getZuvuvorSealLocalData(71, 2), 4);
    EXPECT_EQ(UserInfo::getZuvuvorSealLocalData(71, 3), 0);
    EXPECT_EQ(UserInfo::getZuvuvorDungeonFailLocalData(12), 3);
}

}  // namespace
