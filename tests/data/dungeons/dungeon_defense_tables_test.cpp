/*
 * Tests loading and lookup for dungeon_defense, dungeon_defense_pattern and dungeon_pet_hp. The
 * loader kit tests compare a full sample row with the getters of its record, and one fixture per
 * table covers nulls, fallbacks, refreshes and range checks. Lookups differ when a key is missing:
 * defense levels below 2 become level 1, a flag on the defense and pet lookups asks for the last
 * level, and a missing spawn gives null. Pattern rows carry no number; the loader gives it out
 * while reading, so their order in the file matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dungeons/dungeon_rows.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using dungeon_rows::Columns;
using loader_test::rowJson;

DungeonTables& defenseFamily() { return GameManager::getInstance().dungeons(); }

// The Rules at the end name the columns that may be null: the rewards and the relic ratios and
// indices. The day columns are left out because the loader refuses a null there.
TEST(DungeonDefenseLoaderKitTest, LevelFillsHeaderRewardsRelicsAndDays) {
    loader_kit::checkTable<InfoDungeonDefense>(
        {"dungeon_defense", dungeon_rows::defenseColumns(3),
         [](GameManager&) { return defenseFamily().GetDungeonDefenseInfo(3, false); },
         [](const InfoDungeonDefense& level) {
             EXPECT_EQ(level.getLevel(), 30);
             EXPECT_EQ(level.getEvolutionLevel(), 4);
             EXPECT_EQ(level.getReinforceLevel(), 6);
             EXPECT_EQ(level.getTowerLevel(), 12);
             // Larger than 2147483647, so a 32-bit step anywhere between the JSON and the getter
             // would show here.
             EXPECT_EQ(level.getTowerHp(), 5000000000LL);
             EXPECT_EQ(level.getTowerAg(), 77);
             EXPECT_EQ(level.getRewardType(1), 2);
             EXPECT_EQ(level.getRewardIdx(0), 101);
             EXPECT_EQ(level.getRewardCount(1), 20);
             EXPECT_FLOAT_EQ(level.getRelicRatio(0), 0.25f);
             EXPECT_FLOAT_EQ(level.getRelicRatio(2), 0.05f);
             // The first index is the grade less 3 and the second the relic less 1: (0, 0) reads
             // 3_1_idx = 3001 and (2, 6) reads 5_7_idx = 5007.
             EXPECT_EQ(level.getRelicIndex(0, 0), 3001);
             EXPECT_EQ(level.getRelicIndex(2, 6), 5007);
             // Day numbers count from Monday as 1.
             EXPECT_EQ(level.getMonIndex(1), (std::vector<int>{9001, 9002, 9003, 9004, 9005}));
             // Sunday is day 7 for the getter but 6 in the row builder, which gives 9000 + 100 * 6
             // + slot, and 10 + 6 for the pattern.
             EXPECT_EQ(level.getMonIndex(7), (std::vector<int>{9601, 9602, 9603, 9604, 9605}));
             EXPECT_EQ(level.getMonPattern(1), 10);
             EXPECT_EQ(level.getMonPattern(7), 16);
         },
         loader_kit::Rules()
             .nullable("r_type%d", 1, 2)
             .nullable("r_idx%d", 1, 2)
             .nullable("r_cnt%d", 1, 2)
             .nullable({"3_ratio", "4_ratio", "5_ratio"})
             .nullable("3_%d_idx", 1, 7)
             .nullable("4_%d_idx", 1, 7)
             .nullable("5_%d_idx", 1, 7)});
}

// The spawn lookup takes pattern, wave and number. The row has no number column, so 1 is what the
// loader gives to the first spawn of pattern 2.
TEST(DungeonDefenseLoaderKitTest, PatternSpawnAndPetLevel) {
    loader_kit::checkTable<InfoDungeonDefensePattern>(
        {"dungeon_defense_pattern", dungeon_rows::defensePatternColumns(2, 1),
         [](GameManager&) { return defenseFamily().GetDungeonDefensePatternInfo(2, 1, 1); },
         [](const InfoDungeonDefensePattern& spawn) {
             EXPECT_EQ(spawn.getPos(), 4);
             EXPECT_EQ(spawn.getMon(), 2);
             EXPECT_FLOAT_EQ(spawn.getTime(), 1.5f);
         }});
    loader_kit::checkTable<InfoDungeonPet>(
        {"dungeon_pet_hp", dungeon_rows::petColumns(4),
         [](GameManager&) { return defenseFamily().GetDungeonPetInfo(4, false); },
         [](const InfoDungeonPet& pet) {
             EXPECT_EQ(pet.getEggHp(), 3000000000LL);
             EXPECT_EQ(pet.getCarrotHp(), 2500);
             EXPECT_EQ(pet.getEggNumber(), 3);
             EXPECT_EQ(pet.getCarrotNumber(), 5);
             EXPECT_EQ(pet.getPiruObjectHp(), 4000000000LL);
         }});
}

class DungeonDefenseTableTest : public loader_kit::TableTest {
protected:
    DungeonDefenseTableTest() : TableTest("dungeon_defense") {}

    DungeonTables& tables = manager.dungeons();
};

// A null reward column reads as 0 and the row is kept, while a null day column refuses the whole
// row.
TEST_F(DungeonDefenseTableTest, DayColumnsRejectNullWhileRewardsReadZero) {
    ASSERT_TRUE(load(false, rowJson(dungeon_rows::defenseColumns(1), {{"r_type2", "null"}})));
    ASSERT_NE(tables.GetDungeonDefenseInfo(1, false), nullptr);
    EXPECT_EQ(tables.GetDungeonDefenseInfo(1, false)->getRewardType(1), 0);

    EXPECT_FALSE(load(false, rowJson(dungeon_rows::defenseColumns(2), {{"wed_ptn", "null"}})));
    // The 1 in brackets is not the idx of the row, which is 2 here.
    EXPECT_EQ(manager.getLoadErrorMessage(), "[1][wed_ptn] is Null, version 9300");
    EXPECT_EQ(tables.GetDungeonDefenseInfo(2, false), nullptr) << "a rejected row files nothing";
    // Level 1 from the load above is still there: the failed load neither adds a record nor
    // removes an earlier one.
    EXPECT_EQ(tables.GetDungeonDefenseInfo().size(), 1u);
}

TEST_F(DungeonDefenseTableTest, LevelsBelowTwoAreLevelOneAndFallbackIsTheLast) {
    ASSERT_TRUE(
        pass(true, dungeon_rows::rows({dungeon_rows::defenseColumns(1), dungeon_rows::defenseColumns(2),
                                       dungeon_rows::defenseColumns(3)})));
    // An idx below 2 finds level 1 even without the fallback, so 0 and -5 never give null here.
    // 999 is not in the table: with the fallback it finds the last level, 3, and without it null.
    const struct {
        int idx;
        bool fallback;
        int found;  // 0: none
    } cases[] = {{0, false, 1}, {1, false, 1},  {-5, false, 1},
                 {2, false, 2}, {999, true, 3}, {999, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        const InfoDungeonDefense* level = tables.GetDungeonDefenseInfo(c.idx, c.fallback);
        if (c.found == 0) {
            EXPECT_EQ(level, nullptr);
        } else {
            // ASSERT leaves the test on null, because the next check reads through the pointer.
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->getIdx(), c.found);
        }
    }
}

TEST_F(DungeonDefenseTableTest, RefreshRewritesTheDaysOfTheSameRecord) {
    ASSERT_TRUE(
        pass(true, dungeon_rows::rows({dungeon_rows::defenseColumns(1), dungeon_rows::defenseColumns(2)})));
    InfoDungeonDefense* before = tables.GetDungeonDefenseInfo(2, false);
    const Columns changed = dungeon_rows::defenseColumns(2);
    ASSERT_TRUE(pass(false, "[" + rowJson(changed, {{"mon_m3", "4242"}, {"sun_ptn", "99"}}) + "]"));
    EXPECT_EQ(tables.GetDungeonDefenseInfo(2, false), before);
    // The refresh sent level 2 alone, and level 1 stays in the table. Stages of zuvuvor_dungeon
    // behave differently: one that a refresh leaves out is dropped.
    EXPECT_EQ(tables.GetDungeonDefenseInfo().size(), 2u);
    // The day's list has to be replaced and not appended to. Monday still has five monsters, with
    // 4242 in slot 3 and the other four as the builder gives them.
    EXPECT_EQ(before->getMonIndex(1), (std::vector<int>{9001, 9002, 4242, 9004, 9005}));
    EXPECT_EQ(before->getMonPattern(7), 99);
}

class DungeonDefensePatternTableTest : public loader_kit::TableTest {
protected:
    DungeonDefensePatternTableTest() : TableTest("dungeon_defense_pattern") {}

    // Spawn numbers in list order, so one comparison checks the numbering, the filing order and
    // the count of records.
    std::vector<int> numbers() const {
        std::vector<int> nums;
        for (const InfoDungeonDefensePattern* spawn : manager.dungeons().defensePatternList.records())
            nums.push_back(spawn->getNum());
        return nums;
    }
};

TEST_F(DungeonDefensePatternTableTest, SpawnsAreNumberedPerPatternAcrossWaves) {
    const std::string file = dungeon_rows::rows(
        {dungeon_rows::defensePatternColumns(2, 1), dungeon_rows::defensePatternColumns(2, 2),
         dungeon_rows::defensePatternColumns(3, 1), dungeon_rows::defensePatternColumns(2, 1)});
    ASSERT_TRUE(pass(true, file));
    // The count runs per pattern and ignores the wave: rows (2,1), (2,2), (3,1), (2,1) get 1, 2,
    // 1, 3.
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 1, 3}));
    DungeonTables& tables = manager.dungeons();
    ASSERT_EQ(tables.GetDungeonDefensePatternInfo(2, 1).size(), 2u);
    // Numbers within a wave can have gaps: wave 1 of pattern 2 holds spawns 1 and 3, since number
    // 2 went to wave 2.
    EXPECT_EQ(tables.GetDungeonDefensePatternInfo(2, 1)[1]->getNum(), 3);
    EXPECT_EQ(tables.GetDungeonDefensePatternInfo(2, 2, 2)->getWave(), 2);
    // Pattern 2 does have a spawn 1, but in wave 1; the wave must match as well.
    EXPECT_EQ(tables.GetDungeonDefensePatternInfo(2, 2, 1), nullptr);

    // The same file again keeps the spawns and their numbers.
    InfoDungeonDefensePattern* first = tables.GetDungeonDefensePatternInfo(2, 1, 1);
    // Numbering has to start again from 1 on every pass. If it went on from 3, the first row would
    // become number 4, miss its record and be filed a second time.
    ASSERT_TRUE(pass(false, file));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(tables.GetDungeonDefensePatternInfo(2, 1, 1), first);
}

// A refresh finds a spawn by pattern, wave and number: a row whose wave changed is a new spawn.
TEST_F(DungeonDefensePatternTableTest, RefreshFindsTheSpawnByPatternWaveAndNumber) {
    ASSERT_TRUE(pass(true, dungeon_rows::rows({dungeon_rows::defensePatternColumns(2, 1),
                                               dungeon_rows::defensePatternColumns(2, 2)})));
    DungeonTables& tables = manager.dungeons();
    InfoDungeonDefensePattern* second = tables.GetDungeonDefensePatternInfo(2, 2, 2);
    // If second were null, the later comparison with it could pass with both sides null.
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(pass(false, dungeon_rows::rows({dungeon_rows::defensePatternColumns(2, 1),
                                                dungeon_rows::defensePatternColumns(2, 3)})));
    // The row moved to wave 3 is again the second of pattern 2, so it gets number 2 under a new
    // key. The wave 2 spawn stays in the list, which leaves two records numbered 2.
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(tables.GetDungeonDefensePatternInfo(2, 2, 2), second);
    ASSERT_NE(tables.GetDungeonDefensePatternInfo(2, 3, 2), nullptr);
    EXPECT_NE(tables.GetDungeonDefensePatternInfo(2, 3, 2), second);
}

// A mon is a slot from 1 to 5 among a day's five monsters. The test tries both sides of that
// range, 0 and 6, and a negative value, then shows that 5 itself is accepted.
TEST_F(DungeonDefensePatternTableTest, MonsterSlotOutsideTheDaysFiveIsRejected) {
    for (const int mon : {0, 6, -1}) {
        SCOPED_TRACE(mon);
        EXPECT_FALSE(load(false, rowJson(dungeon_rows::defensePatternColumns(2, 1, mon), {})));
        EXPECT_EQ(manager.getLoadErrorMessage(), "[1][mon] is Out of Range, version 9300");
    }
    EXPECT_TRUE(manager.dungeons().defensePatternList.empty());
    EXPECT_TRUE(load(false, rowJson(dungeon_rows::defensePatternColumns(2, 1, 5), {})));
}

class DungeonPetTableTest : public loader_kit::TableTest {
protected:
    DungeonPetTableTest() : TableTest("dungeon_pet_hp") {}
};

TEST_F(DungeonPetTableTest, MissingObjectHpIsNamedAndFallbackIsTheLastLevel) {
    EXPECT_FALSE(load(false, loader_kit::without(dungeon_rows::petColumns(1), "piruobject_hp")));
    // A missing column is reported by name alone, without the leading [1] that the null and range
    // messages carry.
    EXPECT_EQ(manager.getLoadErrorMessage(), "[piruobject_hp] is Not Found, version 9300");
    ASSERT_TRUE(pass(true, dungeon_rows::rows({dungeon_rows::petColumns(1), dungeon_rows::petColumns(2)})));
    EXPECT_EQ(manager.dungeons().GetDungeonPetInfo(0, false), nullptr) << "no clamp for pet levels";
    ASSERT_NE(manager.dungeons().GetDungeonPetInfo(0, true), nullptr);
    // The fallback goes to the last level and not to the nearest one, so level 0 finds 2 and not
    // 1.
    EXPECT_EQ(manager.dungeons().GetDungeonPetInfo(0, true)->getLevel(), 2);
}

}  // namespace
