/*
 * Checks the loading and lookup of two tower families, the dungeon tower and the tribe tower.
 * Loader kit tests cover the columns of each table with one row. The fixture tests then load whole
 * sets of rows, some followed by a refresh, and check which record answers, whether it is still
 * the same object, and what a missing key gives. The top-floor test also depends on the player's
 * level, which the fixture feeds to the tables through a callback. Lookups that end in a flag give
 * the last record for an unknown key when it is true and null when it is false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dungeons/dungeon_rows.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using dungeon_rows::Columns;
using loader_test::rowJson;

DungeonTables& towerFamily() { return GameManager::getInstance().dungeons(); }

// Shared by the level and the stage checks, since both records can be read as TowerRewards. The
// expected values follow the slot number: slot 2 holds type 3, index 303 and count 90.
void expectTowerRewards(const TowerRewards& rewards) {
    for (int i = 0; i < TowerRewards::kRewards; ++i) {
        // The slot is printed on failure because the loop would otherwise not tell which reward
        // was wrong.
        EXPECT_EQ(rewards.getRewardType(i), i + 1) << i;
        EXPECT_EQ(rewards.getRewardIdx(i), 301 + i) << i;
        EXPECT_EQ(rewards.getRewardCount(i), 30 * (i + 1)) << i;
    }
}

TEST(DungeonTowerLoaderKitTest, LevelFloorBossAndLineUp) {
    loader_kit::checkTable<InfoDungeonTowerLevel>(
        {"dungeon_tower_level", dungeon_rows::towerLevelColumns(2),
         [](GameManager&) { return towerFamily().GetDungeonTowerLevel(2, false); },
         [](const InfoDungeonTowerLevel& level) { expectTowerRewards(level); }});
    // The four arguments are level, floor, type and stage index. The lookup uses the last one, 40,
    // and the others come back as fields.
    loader_kit::checkTable<InfoDungeonTowerStage>(
        {"dungeon_tower_stage", dungeon_rows::towerStageColumns(2, 5, 2, 40),
         [](GameManager&) { return towerFamily().GetDungeonTowerStage(40, false); },
         [](const InfoDungeonTowerStage& floor) {
             EXPECT_EQ(floor.getLevel(), 2);
             EXPECT_EQ(floor.getFloor(), 5);
             EXPECT_EQ(floor.getType(), 2);
             EXPECT_EQ(floor.getLimitTime(), 180);
             expectTowerRewards(floor);
         }});
    loader_kit::checkTable<InfoDungeonTowerBoss>(
        {"dungeon_tower_boss", dungeon_rows::towerBossColumns(40),
         [](GameManager&) { return towerFamily().GetDungeonTowerBoss(40, false); },
         [](const InfoDungeonTowerBoss& boss) {
             EXPECT_EQ(boss.getCIdx(), 7001);
             EXPECT_EQ(boss.getCLv(), 60);
             EXPECT_EQ(boss.getCElv(), 5);
             EXPECT_EQ(boss.getCRlv(), 9);
             EXPECT_FLOAT_EQ(boss.getCSize(), 1.5f);
             EXPECT_FLOAT_EQ(boss.getCHpProb(), 2.5f);
         }});
    // The line-up has the same key, 40, as the boss above. They are separate tables, so the two do
    // not collide.
    loader_kit::checkTable<InfoDungeonTower>(
        {"dungeon_tower", dungeon_rows::towerLineUpColumns(40),
         [](GameManager&) { return towerFamily().GetDungeonTowerInfo(40, false); },
         [](const InfoDungeonTower& lineUp) {
             for (int i = 0; i < InfoDungeonTower::kUnits; ++i) {
                 // Each group of columns starts at its own base, 1001, 11, 1 and 21, so a value
                 // read from the wrong column or unit shows up as a mismatch.
                 EXPECT_EQ(lineUp.getUnitIdx(i), 1001 + i);
                 EXPECT_EQ(lineUp.getUnitLevel(i), 11 + i);
                 EXPECT_EQ(lineUp.getUnitEvolutionLevel(i), 1 + i);
                 EXPECT_EQ(lineUp.getUnitReinforceLevel(i), 21 + i);
             }
         }});
}

TEST(TribeTowerLoaderKitTest, FloorEnemiesRewardsAndTribe) {
    // The key has three parts, tribe 3, stage type 2 and floor 1, and the lookup must give them in
    // that order.
    loader_kit::checkTable<InfoTribeTower>(
        {"seedtribe_stage", dungeon_rows::tribeStageColumns(3, 2, 1),
         [](GameManager&) { return towerFamily().GetInfoTribeTower(3, 2, 1); },
         [](const InfoTribeTower& floor) {
             EXPECT_EQ(floor.getStageType(), 2);
             EXPECT_EQ(floor.getGimmickType(), 3);
             EXPECT_EQ(floor.getFIdx(), 41);
             EXPECT_EQ(floor.getWaveIdx(), 42);
             EXPECT_EQ(floor.getPatternIdx(), 43);
             // The fraction .5 would be lost if the hit points went through an integer on the way.
             EXPECT_DOUBLE_EQ(floor.getDefenseObjHP(), 123456.5);
             EXPECT_EQ(floor.getDefenseObjAg(), 44);
             EXPECT_EQ(floor.getRegen(), 45);
             EXPECT_EQ(floor.getGimmickTime(0), 5);
             EXPECT_EQ(floor.getGimmickTime(2), 15);
             EXPECT_EQ(floor.getTime(), 120);
             EXPECT_EQ(floor.getObjNum(), 10101);
             EXPECT_EQ(floor.getTileNum(), 101);
             EXPECT_EQ(floor.getAttackBoost(), 46);
             EXPECT_EQ(floor.getDefenseBoost(), 47);
             EXPECT_EQ(floor.getHPBoost(), 48);
             // These two numbers are also the keys of the enemy and reward rows loaded below.
             EXPECT_EQ(floor.getEnemyIdx(), 501);
             EXPECT_EQ(floor.getRewardIdx(), 601);
         }});
    loader_kit::checkTable<InfoTribeTowerEnemy>(
        {"seedtribe_enemy", dungeon_rows::tribeEnemyColumns(501),
         [](GameManager&) { return towerFamily().GetInfoTribeTowerEnemy(501); },
         [](const InfoTribeTowerEnemy& group) {
             EXPECT_EQ(group.getLevel(), 25);
             EXPECT_EQ(group.getELevel(), 3);
             EXPECT_EQ(group.getRLevel(), 4);
             for (int i = 0; i < InfoTribeTowerEnemy::kMonsters; ++i) {
                 EXPECT_EQ(group.getMonster(i), 8001 + i);
                 EXPECT_EQ(group.getMonsterCount(i), i + 1);
             }
         }});
    loader_kit::checkTable<InfoTribeTowerReward>(
        {"seedtribe_reward", dungeon_rows::tribeRewardColumns(601),
         [](GameManager&) { return towerFamily().GetInfoTribeTowerReward(601); },
         [](const InfoTribeTowerReward& reward) {
             // Slots count from 0, so slot 4 is the fifth reward. Reading the two ends is enough
             // to catch columns shifted by one.
             EXPECT_EQ(reward.getRewardType(4), 5);
             EXPECT_EQ(reward.getRewardIdx(0), 401);
             EXPECT_EQ(reward.getRewardCount(4), 200);
         }});
    loader_kit::checkTable<InfoTribe>(
        {"seedtribe_info", dungeon_rows::tribeColumns(3, 21),
         [](GameManager&) { return towerFamily().GetInfoTribe(3); },
         [](const InfoTribe& tribe) { EXPECT_EQ(tribe.getTribeAdsType(), 21); }});
}

// Adds a player to the table fixture, because the top floor is worked out from the player's tower
// level. A test sets towerLevel and asks again; the callback reads the member at each call, so it
// need not be installed anew.
class DungeonTowerTest : public loader_kit::TableTest {
protected:
    DungeonTowerTest() : TableTest("dungeon_tower_stage") {}

    void SetUp() override {
        TableTest::SetUp();
        // The callback captures this fixture by pointer, which ties its use to the fixture's
        // lifetime.
        tables.SetPlayer({.towerLevel = [this] { return towerLevel; }});
    }
    void TearDown() override {
        // Drops the callback while the fixture still exists. Left in place, it would point at a
        // destroyed object as soon as the tables were used after this test.
        tables.SetPlayer({});
        TableTest::TearDown();
    }

    DungeonTables& tables = manager.dungeons();
    // Declared with a starting level of 2; the tests overwrite it before the lookup that needs
    // another one.
    int towerLevel = 2;
};

TEST_F(DungeonTowerTest, TopFloorIsTheHighestBossFloorOfThePlayersLevel) {
    using dungeon_rows::towerStageColumns;
    // Type 2 marks a boss floor. Level 2 has them at floors 5 and 10 with an ordinary floor 9
    // between, and level 3 has one at floor 20, which must not count for a player of level 2.
    ASSERT_TRUE(pass(true, dungeon_rows::rows({towerStageColumns(2, 1, 1, 201), towerStageColumns(2, 5, 2, 205),
                                 towerStageColumns(2, 9, 1, 209), towerStageColumns(2, 10, 2, 210),
                                 towerStageColumns(3, 20, 2, 320), towerStageColumns(4, 1, 2, 401),
                                 towerStageColumns(4, 3, 1, 403)})));
    const struct {
        int level;
        int top;
    } cases[] = {
        {2, 10},
        // Only a boss floor at floor 1: no stage of index 0, so the table's last stage answers.
        {4, 3},
        {7, 3},
    };
    // Level 2 gives 10, its highest boss floor. Level 4 has its boss on floor 1 and level 7 has no
    // rows, so both end at the last row of the table, floor 3 of level 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        towerLevel = c.level;
        EXPECT_EQ(tables.GetDungeonTowerMaxFloor(), c.top);
    }
    // Adds a stage with index 0. It is an ordinary floor 6 of level 5, yet it now answers for a
    // player of level 4, because the fallback looks for index 0 before it takes the last stage.
    ASSERT_TRUE(pass(false, dungeon_rows::rows({towerStageColumns(5, 6, 1, 0)})));
    towerLevel = 4;
    EXPECT_EQ(tables.GetDungeonTowerMaxFloor(), 6) << "the stage of index 0 answers first";

    loader_kit::reset();
    // After the reset there is not even a last stage to fall back on, and the result is 0 and not
    // a crash on a null record.
    EXPECT_EQ(tables.GetDungeonTowerMaxFloor(), 0);
}

TEST_F(DungeonTowerTest, RefreshRewritesTheFirstFloorOfTheStageIndex) {
    using dungeon_rows::towerStageColumns;
    // The size is written as 2 without a decimal point, to show that a float column takes a JSON
    // integer.
    ASSERT_TRUE(loadPass("dungeon_tower_boss", true, dungeon_rows::rows({dungeon_rows::towerBossColumns(40, "2")})));
    ASSERT_TRUE(loadPass("dungeon_tower", true, dungeon_rows::rows({dungeon_rows::towerLineUpColumns(40)})));
    ASSERT_TRUE(pass(true, dungeon_rows::rows({towerStageColumns(2, 5, 2, 40), towerStageColumns(2, 4, 1, 41)})));
    // One index names boss 40 on a boss floor and line-up 40 on an ordinary one.
    EXPECT_FLOAT_EQ(tables.GetDungeonTowerBoss(40, false)->getCSize(), 2.0f) << "an integer size is a float";
    EXPECT_EQ(tables.GetDungeonTowerInfo(40, false)->getUnitIdx(0), 1001);

    // The pointers are taken before the refresh so that the checks below can tell a rewritten
    // record from a new one. Both are dereferenced later, hence the asserts.
    InfoDungeonTowerStage* boss = tables.GetDungeonTowerStage(40, false);
    InfoDungeonTowerStage* ordinary = tables.GetDungeonTowerStage(41, false);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(ordinary, nullptr);
    // Floors are keyed by their stage index alone: an ordinary row of index 40 rewrites the boss
    // floor of that index, whatever its kind, and a new index is appended.
    ASSERT_TRUE(pass(false, dungeon_rows::rows({towerStageColumns(2, 3, 1, 40), towerStageColumns(3, 6, 2, 42)})));
    // Two stages were loaded. The refresh reuses index 40 and adds index 42, which makes three and
    // not four.
    EXPECT_EQ(tables.towerStageList.size(), 3u);
    EXPECT_EQ(tables.GetDungeonTowerStage(40, false), boss);
    // The held pointer sees the new row: floor 5 has become 3, and type 2 has become 1, so it is
    // no longer a boss floor. Index 41 was not in the refresh and keeps floor 4.
    EXPECT_EQ(boss->getFloor(), 3);
    EXPECT_FALSE(boss->isBossFloor());
    EXPECT_EQ(ordinary->getFloor(), 4);
    EXPECT_EQ(tables.GetDungeonTowerStage(42, false)->getLevel(), 3);
    // This overload searches by level and floor. It finds the rewritten record under its new floor
    // 3, so the search follows the current fields and not those of the first load.
    EXPECT_EQ(tables.GetDungeonTowerStage(2, 3, false), boss);
    EXPECT_EQ(tables.GetDungeonTowerStage(2, 8, false), nullptr);
}

TEST_F(DungeonTowerTest, RefreshAppendsANewLevelAfterTheOthers) {
    ASSERT_TRUE(loadPass("dungeon_tower_level", true,
                         dungeon_rows::rows({dungeon_rows::towerLevelColumns(1), dungeon_rows::towerLevelColumns(2)})));
    InfoDungeonTowerLevel* two = tables.GetDungeonTowerLevel(2, false);
    ASSERT_TRUE(loadPass("dungeon_tower_level", false,
                         dungeon_rows::rows({dungeon_rows::towerLevelColumns(2), dungeon_rows::towerLevelColumns(3)})));
    // Level 2 was in both loads and must stay the same object, not be replaced by an equal one.
    EXPECT_EQ(tables.GetDungeonTowerLevel(2, false), two);
    std::vector<int> levels;
    for (const InfoDungeonTowerLevel* level : tables.GetDungeonTowerLevel().records())
        levels.push_back(level->getLevel());
    // Level 2 keeps its place and appears once; level 3 goes to the end. The order matters because
    // a lookup with fallback, as for level 9 below, answers with the last record.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tables.GetDungeonTowerLevel(9, true)->getLevel(), 3);
}

// Fixture for the tribe tower floors. Unlike the dungeon tower it needs no player, since the
// lookups here depend on the rows alone.
class TribeTowerTest : public loader_kit::TableTest {
protected:
    TribeTowerTest() : TableTest("seedtribe_stage") {}

    // Reduces a list of floors to its tribe numbers in the same order, so that a whole entry list
    // can be compared at once.
    static std::vector<int> tribesOf(const std::vector<InfoTribeTower*>& floors) {
        std::vector<int> tribes;
        for (const InfoTribeTower* floor : floors) tribes.push_back(floor->getEnterTribe());
        return tribes;
    }

    DungeonTables& tables = manager.dungeons();
};

// The entry list is built in one walk over the rows, looking for floor 1 of tribe 1, then of tribe
// 2, and so on. With rows for tribes 1, 3, 2 the walk takes 1, skips 3, takes 2 and reaches the
// end, so tribe 3 is left out. A table without tribe 1 never gets past the first step.
TEST_F(TribeTowerTest, EntryListTakesTribesInTableOrder) {
    using dungeon_rows::tribeStageColumns;
    const struct {
        const char* name;
        std::vector<Columns> floors;
        std::vector<int> tribes;
    } cases[] = {
        {"tribe 3 passed over while 2 was wanted",
         {tribeStageColumns(1, 1, 1), tribeStageColumns(3, 1, 1), tribeStageColumns(2, 1, 1)},
         {1, 2}},
        {"upper floors are not entries",
         {tribeStageColumns(1, 1, 2), tribeStageColumns(1, 1, 1), tribeStageColumns(2, 2, 3),
          tribeStageColumns(2, 2, 1)},
         {1, 2}},
        {"a missing first tribe finds nothing", {tribeStageColumns(2, 1, 1)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the second case the rows have floors 2, 1, 3, 1. Those with floor 1 are taken, one
        // for each tribe, and the different stage types 1 and 2 play no part.
        ASSERT_TRUE(pass(true, dungeon_rows::rows(c.floors)));
        EXPECT_EQ(tribesOf(tables.GetTribeTowerEnterList()), c.tribes);
        // Empties the table so that the next case is judged on its own floors.
        loader_kit::reset();
    }
}

TEST_F(TribeTowerTest, EntryListStopsAfterTribeEleven) {
    std::vector<Columns> floors;
    // The twelve tribes come in perfect order and each has a floor 1, so the missing twelfth entry
    // can come only from the limit of the walk.
    for (int tribe = 1; tribe <= 12; ++tribe) floors.push_back(dungeon_rows::tribeStageColumns(tribe, 1, 1));
    ASSERT_TRUE(pass(true, dungeon_rows::rows(floors)));
    EXPECT_EQ(tribesOf(tables.GetTribeTowerEnterList()),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(TribeTowerTest, FloorsOfATowerAndRefreshWithoutDuplicates) {
    using dungeon_rows::tribeStageColumns;
    const std::string file =
        dungeon_rows::rows({tribeStageColumns(1, 2, 1), tribeStageColumns(1, 2, 2), tribeStageColumns(1, 3, 1)});
    ASSERT_TRUE(pass(true, file));
    // With two arguments the lookup returns every floor of that tribe and stage type, here floors
    // 1 and 2. With three it returns one record, or null when the floor does not exist, as with
    // floor 2 of stage type 3.
    EXPECT_EQ(tables.GetInfoTribeTower(1, 2).size(), 2u);
    EXPECT_EQ(tables.GetInfoTribeTower(1, 3, 2), nullptr);
    // The same three rows again: each finds its own record by tribe, stage type and floor, so the
    // list stays at 3 and does not grow to 6.
    ASSERT_TRUE(pass(false, file));
    EXPECT_EQ(tables.tribeTowerList.size(), 3u);
}

TEST_F(TribeTowerTest, FloorMissingALateColumnFilesNothing) {
    // load() takes one row, and its flag has the opposite sense to that of pass(): false is the
    // full load here.
    EXPECT_FALSE(load(false, loader_kit::without(dungeon_rows::tribeStageColumns(1, 1, 1), "hp_boost")));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[hp_boost] is Not Found, version 9300");
    // A record may enter the list only after its row has been read in full; otherwise a
    // half-filled floor would be left behind by the failure.
    EXPECT_TRUE(tables.tribeTowerList.empty());
}

TEST_F(TribeTowerTest, AdsTypesOfTheTribes) {
    ASSERT_TRUE(loadPass("seedtribe_info", true,
                         dungeon_rows::rows({dungeon_rows::tribeColumns(1, 21), dungeon_rows::tribeColumns(2, 22)})));
    EXPECT_EQ(tables.GetTribeAdsType(2), 22);
    // A tribe with no row gives 0, so callers get a number and need no null check.
    EXPECT_EQ(tables.GetTribeAdsType(5), 0);
    EXPECT_TRUE(tables.IsTribeAdsType(22));
    // 277 keeps 21 in its low 8 bits, which is the type of tribe 1, so the answer is true. 23
    // matches neither 21 nor 22.
    EXPECT_TRUE(tables.IsTribeAdsType(256 + 21)) << "compared in 8 bits";
    EXPECT_FALSE(tables.IsTribeAdsType(23));
}

}  // namespace
