/*
 * Checks the seal records, the split of stages into chapters and floors, and the tribe tower's
 * floors, entries and team health. Most rules concern what is read when nothing was stored: a fail
 * count needs an existing seal record, the free entries fall back to a setting, and a hero without
 * a health entry counts as dead. Settings belong to GameManager and not to the player, so teardown
 * sets them back to zero as well.
 */
#include <gtest/gtest.h>

#include "state/player_fixture.h"

namespace {

class UserInfoSealsTest : public PlayerFixture {
protected:
    void TearDown() override {
        UserInfo& info = user();
        info.clearZuvuvorSealLevel();
        info.clearTribeTowerMaxFloor();
        info.clearTribeTowerEnterCount();
        // Emptied directly, because clearTribeTowerDiedList() refills the health of listed heroes
        // and keeps their entries.
        info.tribeTowerDiedList.clear();
        info.zuvuvorDungeonFails.clear();
        GameManager::SetSettingValue(E_SETTING::TRIBE_TOWER, 0.0f);
        GameManager::SetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE, 0.0f);
        PlayerFixture::TearDown();
    }
};

TEST_F(UserInfoSealsTest, StagesFallIntoTenFloorChaptersUpToTheFifth) {
    // The stage is first held within 1 to 50; then the chapter is (stage - 1) / 10 + 1 and the
    // floor (stage - 1) % 10 + 1. Stage 11 gives chapter 2, floor 1; 57 is read as 50 and gives 5,
    // 10; -15 is read as 1.
    const struct {
        int stage;
        int chapter;
        int floor;
    } cases[] = {{1, 1, 1},   {10, 1, 10}, {11, 2, 1},  {50, 5, 10},
                 {57, 5, 10}, {0, 1, 1},   {-15, 1, 1}, {41, 5, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(UserInfo::getZuvuvorChapter(c.stage), c.chapter) << c.stage;
        EXPECT_EQ(UserInfo::getZuvuvorFloor(c.stage), c.floor) << c.stage;
    }
}

TEST_F(UserInfoSealsTest, AFailCountNeedsTheCreaturesSealRecord) {
    UserInfo& info = user();
    info.setZuvuvorSealFail(7001, 1, 3);
    EXPECT_EQ(info.getZuvuvorSealFail(7001, 1), 0);
    // Setting a level in slot 0 creates the creature's record, after which a fail count in slot 1
    // is kept too.
    info.setZuvuvorSealLevel(7001, 0, 2);
    info.setZuvuvorSealFail(7001, 1, 3);
    EXPECT_EQ(info.getZuvuvorSealFail(7001, 1), 3);
    EXPECT_EQ(info.getZuvuvorSealLevel(7001, 0), 2);
    EXPECT_EQ(info.getZuvuvorSealLevel(7001, 1), 0);
    // Slots outside 0..2 are neither read nor written.
    info.setZuvuvorSealLevel(7001, 3, 9);
    info.setZuvuvorSealLevel(7002, -1, 9);
    EXPECT_EQ(info.getZuvuvorSealLevel(7001, 3), 0);
    // A refused slot must not leave an empty record behind, since a record is what lets fail
    // counts be stored.
    EXPECT_EQ(info.zuvuvorSeals.count(7002), 0u);
    info.clearZuvuvorSealLevel();
    EXPECT_EQ(info.getZuvuvorSealLevel(7001, 0), 0);
    EXPECT_EQ(info.getZuvuvorSealFail(7001, 1), 0);
}

TEST_F(UserInfoSealsTest, TowerFloorsAreClearedNextOrLockedAroundTheHighest) {
    UserInfo& info = user();
    // With floor 3 the highest cleared in tower 4, floor 3 reads 2 (cleared), floor 4 reads 1
    // (next) and floor 5 reads 0 (locked). Tower 5 has no entry, so its floor 1 is next.
    info.setTribeTowerMaxFloor(4, 3);
    EXPECT_EQ(info.getTribeTowerState(4, 4), 1);
    EXPECT_EQ(info.getTribeTowerState(4, 5), 0);
    EXPECT_EQ(info.getTribeTowerState(4, 3), 2);
    EXPECT_EQ(info.getTribeTowerState(5, 1), 1);

    // The setting is the top floor: after 3 comes 4, but after 30 the answer stays 30 instead of
    // 31.
    GameManager::SetSettingValue(E_SETTING::TRIBE_TOWER, 30.0f);
    info.setSelectedTribeTower(4);
    EXPECT_EQ(info.getTribeTowerNextFloor(), 4);
    info.setTribeTowerMaxFloor(4, 30);
    EXPECT_EQ(info.getTribeTowerNextFloor(), 30);
}

TEST_F(UserInfoSealsTest, EntriesFallBackToTheDailyFreeCount) {
    UserInfo& info = user();
    // The setting is a float and its fraction is cut off, so 3.9 means three entries and not four.
    GameManager::SetSettingValue(E_SETTING::SEED_DAILY_ENTRANCE, 3.9f);
    EXPECT_EQ(info.getTribeTowerFreeCount(2), 3);
    // A stored 0 means the entries are used up and must not be taken for a missing value, which
    // would give 3 again.
    info.setTribeTowerFreeCount(2, 0);
    info.setTribeTowerPaidCount(2, 2);
    EXPECT_EQ(info.getTribeTowerFreeCount(2), 0);
    EXPECT_EQ(info.getTribeTowerPaidCount(2), 2);
    info.clearTribeTowerEnterCount();
    EXPECT_EQ(info.getTribeTowerFreeCount(2), 3);
    EXPECT_EQ(info.getTribeTowerPaidCount(2), 0);
}

TEST_F(UserInfoSealsTest, HealthOfTheTowerTeam) {
    UserInfo& info = user();
    EXPECT_TRUE(info.isDieInTribeTower(11));
    info.clearTribeTowerDiedList();
    EXPECT_TRUE(info.getTribeTowerDiedList().empty());

    giveHeroes({{11, 1, 0, 2},
                {12, 1, 0, 3},
                {13, 1, 0, 2},
                {14, 1, 0, 2},
                {15, 1, 0, 2},
                {16, 1, 0, 2},
                {17, 1, 0, 2}});
    // The second number is the health left: 40 is alive and 0 is dead.
    info.setTribeTowerDiedList(11, 40);
    info.setTribeTowerDiedList(13, 0);
    EXPECT_FALSE(info.isDieInTribeTower(11));
    EXPECT_TRUE(info.isDieInTribeTower(13));
    // The first five of tribe 2 in list order; 12 is of another tribe and 17 the sixth.
    EXPECT_EQ(info.getTribeTowerSlotList(2),
              (std::vector<std::pair<int, int>>{{11, 40}, {13, 0}, {14, 0}, {15, 0}, {16, 0}}));

    info.clearTribeTowerDiedList();
    EXPECT_EQ(info.getTribeTowerDiedList(), (std::map<int, int>{{11, 100}, {13, 100}}));

    // The clear reaches 11, 12 and 13 but leaves 17, the sixth hero of tribe 2, in its slot, so
    // the test takes it out itself at the end.
    for (int id : {11, 12, 13, 17}) info.setTribeTowerSlot(id, 2);
    info.clearTribeTowerSlot();
    EXPECT_EQ(info.getTribeTowerSlot(11), 0);
    EXPECT_EQ(info.getTribeTowerSlot(12), 0);
    EXPECT_EQ(info.getTribeTowerSlot(13), 0);
    EXPECT_EQ(info.getTribeTowerSlot(17), 2);
    info.setTribeTowerSlot(17, 0);
}

}  // namespace
