/*
 * Checks how rows of the arena, rank reward and raid quest tables become records, how lookups find
 * them and in which order lists return them. Builder functions make example rows with computable
 * values, which go through loader_kit into the GameManager singleton and are read back through its
 * ranking tables. Three of the tables fill the same record type, InfoRankReward, and two of those
 * also share one list. Tests that load rows directly start and end with a reset, because tables
 * outlive a test; settings and texts are put back for the same reason.
 */
#include "data/rankings/ranking_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_records.h"
#include "toolkit/language.h"

namespace {

using loader_test::Columns;
using loader_test::rowJson;

RankingTables& rankings() { return GameManager::getInstance().rankings(); }

// The prefix tells reward families apart and the number closes the column name, as in
// c_reward_type1. Reward i gets base + i, base + 10 + i and base + 20 + i, so base 100 gives
// reward 2 the values 102, 112 and 122.
void addRewards(Columns& row, const char* prefix, int count, int base) {
    char key[40];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(key, sizeof key, "%sreward_type%d", prefix, i);
        row.emplace_back(key, std::to_string(base + i));
        std::snprintf(key, sizeof key, "%sreward_idx%d", prefix, i);
        row.emplace_back(key, std::to_string(base + 10 + i));
        std::snprintf(key, sizeof key, "%sreward_count%d", prefix, i);
        row.emplace_back(key, std::to_string(base + 20 + i));
    }
}

// The two reward families use bases 0 and 100, so a value read from the wrong family is off by
// 100. The type is the table's own number, which counts kinds from 1.
Columns arenaColumns(int idx, int type) {
    Columns row{{"idx", std::to_string(idx)},
                {"icon", "4"},
                {"score", "1200"},
                {"name", R"("arena_grade")"},
                {"type", std::to_string(type)}};
    addRewards(row, "c_", 2, 0);
    addRewards(row, "s_", 2, 100);
    return row;
}

Columns seasonColumns(int week, int type, int idx) {
    Columns row{{"week_idx", std::to_string(week)},
                {"type", std::to_string(type)},
                {"idx", std::to_string(idx)},
                {"rank_type", "2"},
                {"name", R"("season_reward")"}};
    addRewards(row, "", 4, 0);
    return row;
}

Columns labColumns(int boss, int type, int idx) {
    Columns row{{"bossidx", std::to_string(boss)},
                {"type", std::to_string(type)},
                {"idx", std::to_string(idx)},
                {"rank_type", "3"},
                {"name", R"("lab_reward")"}};
    addRewards(row, "", 6, 0);
    return row;
}

// The row has neither week nor type nor index, only a level. Lookups find it under the fixed week
// -1 and type 8, with the level as index.
Columns bossRaidColumns(int level) {
    Columns row{{"level", std::to_string(level)}, {"name", R"("raid_level")"}, {"hp", "90000"}};
    addRewards(row, "", 3, 0);
    return row;
}

// Holds a single reward whose columns carry no number, so addRewards is not used.
Columns raidQuestColumns(int level, int count) {
    return {{"level", std::to_string(level)},
            {"quest_title", R"("raid_quest")"},
            {"quest_count", std::to_string(count)},
            {"reward_type", "3"},
            {"reward_idx", "0"},
            {"reward_count", "40"}};
}

// The raid quest text contains %d and "plain" does not, so titles can be tested with and without a
// number to fill in. The static table is emptied afterwards.
class RankingTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Language::SetTextTable(
            0, {{"arena_grade", "Bronze"}, {"raid_quest", "Deal damage %d times"}, {"plain", "Win"}});
    }
    void TearDown() override { Language::SetTextTable(0, {}); }
};

using RankingLoaderKitTest = RankingTextsTest;

// A type of 1 in the row is stored as 0, and the lookup takes the kind before the index:
// GetArenaInfo(0, 3) finds grade 3 of the first kind.
TEST_F(RankingLoaderKitTest, ArenaGradeIsFiledUnderTheKindCountedFromZero) {
    loader_kit::checkTable<InfoArena>({"arena", arenaColumns(3, 1),
                                       [](GameManager&) { return rankings().GetArenaInfo(0, 3); },
                                       [](const InfoArena& grade) {
                                           EXPECT_EQ(grade.getType(), 0);
                                           EXPECT_EQ(grade.getIcon(), 4);
                                           EXPECT_EQ(grade.getScore(), 1200);
                                           EXPECT_EQ(grade.getName(), "Bronze");
                                           EXPECT_EQ(grade.getCRewardType(1), 2);
                                           EXPECT_EQ(grade.getCRewardCount(0), 21);
                                           // Getters count from 0, so this is the second reward of
                                           // the family with base 100: 100 + 10 + 2 = 112.
                                           EXPECT_EQ(grade.getSRewardIdx(1), 112);
                                           EXPECT_EQ(grade.getSRewardCount(1), 122);
                                       },
                                       loader_kit::Rules()
                                           .nullable("c_reward_type%d", 1, 2)
                                           .nullable("c_reward_idx%d", 1, 2)
                                           .nullable("c_reward_count%d", 1, 2)
                                           .nullable("s_reward_type%d", 1, 2)
                                           .nullable("s_reward_idx%d", 1, 2)
                                           .nullable("s_reward_count%d", 1, 2)});
}

// The same record type serves tables with four, six and three rewards. Entries a table does not
// have must read 0, so code that walks all kRewards entries meets defined values.
TEST_F(RankingLoaderKitTest, RankRewardTablesFillTheirOwnEntries) {
    struct Case {
        const char* table;
        Columns row;
        // A function and not a pointer, because the record does not exist yet when the cases are
        // written down. It is looked up after checkTable has loaded the row.
        std::function<InfoRankReward*()> find;
        int entries;
    };
    const Case cases[] = {
        {"season_rank_reward", seasonColumns(2, 1, 5), [] { return rankings().GetRankReward(2, 1, 5); }, 4},
        {"dungeon_lab_rank_reward", labColumns(7, 1, 5), [] { return rankings().GetLabRankReward(7, 1, 5); },
         6},
        {"event_boss_raid", bossRaidColumns(3), [] { return rankings().GetRankReward(-1, 8, 3); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        loader_kit::checkTable<InfoRankReward>(
            {c.table, c.row, [&c](GameManager&) { return c.find(); },
             [&c](const InfoRankReward& reward) {
                 for (int i = 0; i < InfoRankReward::kRewards; ++i) {
                     // For the season table with four entries, position 3 expects type 4 and count
                     // 24, and position 4 expects 0 for both.
                     const bool filled = i < c.entries;
                     EXPECT_EQ(reward.getRewardType(i), filled ? i + 1 : 0) << i;
                     EXPECT_EQ(reward.getRewardCount(i), filled ? i + 21 : 0) << i;
                 }
             },
             // Each reward entry reads 0 when null.
             loader_kit::Rules()
                 .nullable("reward_type%d", 1, c.entries)
                 .nullable("reward_idx%d", 1, c.entries)
                 .nullable("reward_count%d", 1, c.entries)});
    }
}

// Level 3 serves twice: as the index by which the record is found and as its rank type. The hit
// points and the name key are columns the other two rank tables lack.
TEST_F(RankingLoaderKitTest, EventBossRaidLevelIsItsIndexAndRankType) {
    loader_kit::reset();
    GameManager::getInstance().setTableVersion(loader_kit::kVersion);
    ASSERT_TRUE(loader_kit::loadRow("event_boss_raid", false, rowJson(bossRaidColumns(3), {})));
    const InfoRankReward* level = rankings().GetRankReward(-1, 8, 3);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getRankType(), 3);
    EXPECT_EQ(level->getHp(), 90000);
    EXPECT_EQ(level->getNameKey(), "raid_level");
    loader_kit::reset();
}

// A count of 5 fills the %d of "Deal damage %d times". The second row points to a text without a
// placeholder, which must come through unchanged and not gain a number.
TEST_F(RankingLoaderKitTest, RaidQuestTitleIsTheTextFormattedWithTheCount) {
    loader_kit::checkTable<InfoRaidDailyReward>(
        {"event_boss_raid_quest", raidQuestColumns(2, 5),
         [](GameManager&) { return rankings().GetRaidDailyReward(2); },
         [](const InfoRaidDailyReward& step) {
             EXPECT_EQ(step.getTitle(), "Deal damage 5 times");
             EXPECT_EQ(step.getQuestCount(), 5);
             EXPECT_EQ(step.getRewardCount(), 40);
         }});
    loader_kit::reset();
    ASSERT_TRUE(loader_kit::loadRow("event_boss_raid_quest", false,
                                    rowJson(raidQuestColumns(3, 5), {{"quest_title", R"("plain")"}})));
    EXPECT_EQ(rankings().GetRaidDailyReward(3)->getTitle(), "Win");
    loader_kit::reset();
}

// Grade names and raid quest titles are texts of the language of their load; rank rewards keep
// their key and speak the language chosen since.
TEST_F(RankingLoaderKitTest, OnlyRankRewardNamesFollowALanguageChosenAfterTheLoad) {
    loader_kit::reset();
    GameManager::getInstance().setTableVersion(loader_kit::kVersion);
    // Replaces the fixture's texts before the rows are loaded, because grade names and raid quest
    // titles are fixed by the texts present at that moment.
    Language::SetTextTable(0, {{"arena_grade", "Bronze"},
                               {"raid_quest", "Deal damage %d times"},
                               {"season_reward", "Weekly prize"},
                               {"lab_reward", "Lab prize"},
                               {"raid_level", "Level three"}});
    ASSERT_TRUE(loader_kit::loadRow("arena", false, rowJson(arenaColumns(1, 1), {})));
    ASSERT_TRUE(loader_kit::loadRow("event_boss_raid_quest", false, rowJson(raidQuestColumns(1, 5), {})));
    ASSERT_TRUE(loader_kit::loadRow("season_rank_reward", false, rowJson(seasonColumns(2, 1, 5), {})));
    ASSERT_TRUE(loader_kit::loadRow("dungeon_lab_rank_reward", false, rowJson(labColumns(7, 1, 5), {})));
    ASSERT_TRUE(loader_kit::loadRow("event_boss_raid", false, rowJson(bossRaidColumns(3), {})));
    loader_kit::drain();

    // The same keys now have other texts under language 4. A record that kept its text still
    // answers "Bronze", while one that kept its key answers with the new text.
    Language::SetTextTable(4, {{"arena_grade", "Bronze FR"},
                               {"raid_quest", "Infliger %d coups"},
                               {"season_reward", "Prix hebdo"},
                               {"lab_reward", "Prix du labo"},
                               {"raid_level", "Niveau trois"}});
    EXPECT_EQ(rankings().GetArenaInfo(0, 1)->getName(), "Bronze");
    EXPECT_EQ(rankings().GetRaidDailyReward(1)->getTitle(), "Deal damage 5 times");
    struct Case {
        const char* table;
        const InfoRankReward* reward;
        const char* name;
    };
    // The records are looked up after the change of language but were loaded before it, so a
    // changed name can only come from resolving the key when getName is called.
    for (const Case& c : {Case{"season_rank_reward", rankings().GetRankReward(2, 1, 5), "Prix hebdo"},
                          Case{"dungeon_lab_rank_reward", rankings().GetLabRankReward(7, 1, 5), "Prix du labo"},
                          Case{"event_boss_raid", rankings().GetRankReward(-1, 8, 3), "Niveau trois"}}) {
        SCOPED_TRACE(c.table);
        ASSERT_NE(c.reward, nullptr);
        EXPECT_EQ(c.reward->getName(), c.name);
    }
    loader_kit::reset();
}

class ArenaLoaderTest : public loader_kit::TableTest {
protected:
    ArenaLoaderTest() : TableTest("arena") {}
};

// Both grades have index 1 and differ in kind only; types 1 and 2 are stored as 0 and 1. A refresh
// that compared the index alone would write the score of 3000 into the first grade.
TEST_F(ArenaLoaderTest, RefreshFindsTheGradeByIndexAndKind) {
    ASSERT_TRUE(load(false, rowJson(arenaColumns(1, 1), {})));
    ASSERT_TRUE(load(false, rowJson(arenaColumns(1, 2), {})));
    InfoArena* second = rankings().GetArenaInfo(1, 1);
    ASSERT_TRUE(load(true, rowJson(arenaColumns(1, 2), {{"score", "3000"}})));
    EXPECT_EQ(rankings().GetArenaInfo(1, 1), second);
    EXPECT_EQ(second->getScore(), 3000);
    // The other grade keeps its 1200, and the size of 2 shows that the refresh added no third one.
    EXPECT_EQ(rankings().GetArenaInfo(0, 1)->getScore(), 1200);
    EXPECT_EQ(rankings().GetArenaInfo().size(), 2u);
}

TEST_F(ArenaLoaderTest, TheLowestKindIsKeptAsNoKindInsteadOfOverflowing) {
    // Counting kinds from zero means subtracting 1, and for the lowest int that would be a signed
    // overflow, which C++ leaves undefined. The row must still load and keep a negative kind.
    ASSERT_TRUE(load(false, rowJson(arenaColumns(1, 1), {{"type", "-2147483648"}})));
    ASSERT_EQ(rankings().GetArenaInfo().size(), 1u);
    // Taken from the front of the list and not by kind, because the test fixes only that the
    // stored kind is negative and not its exact value.
    EXPECT_LT(rankings().GetArenaInfo().records().front()->getType(), 0);
    // A refresh finds the same grade again.
    ASSERT_TRUE(load(true, rowJson(arenaColumns(1, 1), {{"type", "-2147483648"}, {"score", "7"}})));
    ASSERT_EQ(rankings().GetArenaInfo().size(), 1u);
    EXPECT_EQ(rankings().GetArenaInfo().records().front()->getScore(), 7);
}

// Reward families are read reward by reward: of two faults, the one of the lower number is named.
TEST(RankingRows, RewardFamiliesAreReadNumberByNumber) {
    // In the arena case both families take part in each number. Reading c_ completely before s_
    // would stop at c_reward_type2, but number 1 of both families comes first, so s_reward_count1
    // is named.
    loader_kit::expectFirstFaultNamed({
        {"arena", arenaColumns(3, 1), {"c_reward_type2", "s_reward_count1"}, "s_reward_count1"},
        {"season_rank_reward", seasonColumns(2, 1, 5), {"reward_type3", "reward_count2"}, "reward_count2"},
        {"dungeon_lab_rank_reward", labColumns(7, 1, 5), {"reward_idx6", "reward_count5"}, "reward_count5"},
        {"event_boss_raid", bossRaidColumns(3), {"reward_type2", "reward_idx1"}, "reward_idx1"},
    });
}

// Locations count from 1 and run down a column before moving to the next. With height 7, location
// 8 has 7 cells before it: 7 / 7 + 1 = 2 for x and 7 % 7 + 1 = 1 for y. Location 49 closes the
// seventh column.
TEST(ArenaLocation, CellsArePlacedColumnByColumn) {
    struct Case {
        float height;
        int location;
        int x;
        int y;
    };
    // The height 7.9 is cut to 7; rounding up to 8 would put location 8 at x 1 and y 8. A height
    // of 0 must not divide by zero: everything stays in column 1, with the location as y.
    const Case cases[] = {{7, 1, 1, 1},  {7, 7, 1, 7},    {7, 8, 2, 1},
                          {7, 49, 7, 7}, {7.9f, 8, 2, 1}, {0, 5, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.location);
        GameManager::SetSettingValue(E_SETTING::ARENA_PLACE_COUNT_Y, c.height);
        const StructArenaLocation cell{c.location, 0};
        EXPECT_EQ(cell.getX(), c.x);
        EXPECT_EQ(cell.getY(), c.y);
    }
    // Settings are static and are not part of this test's rows, so the height goes back to 0 by
    // hand.
    GameManager::SetSettingValue(E_SETTING::ARENA_PLACE_COUNT_Y, 0);
}

TEST(RankingTablesReset, ResetEmptiesEveryRankingTable) {
    loader_kit::reset();
    GameManager::getInstance().setTableVersion(loader_kit::kVersion);
    ASSERT_TRUE(loader_kit::loadRow("arena", false, rowJson(arenaColumns(1, 1), {})));
    ASSERT_TRUE(loader_kit::loadRow("season_rank_reward", false, rowJson(seasonColumns(1, 1, 1), {})));
    ASSERT_TRUE(loader_kit::loadRow("event_boss_raid", false, rowJson(bossRaidColumns(1), {})));
    ASSERT_TRUE(loader_kit::loadRow("dungeon_lab_rank_reward", false, rowJson(labColumns(1, 1, 1), {})));
    ASSERT_TRUE(loader_kit::loadRow("event_boss_raid_quest", false, rowJson(raidQuestColumns(1, 1), {})));
    // Season rewards and boss raid levels share this list, which is why two tables give two
    // entries. The lab table has a list of its own and is checked separately below.
    EXPECT_EQ(rankings().rankRewardList.size(), 2u);
    loader_kit::reset();
    EXPECT_TRUE(rankings().GetArenaInfo().empty());
    EXPECT_TRUE(rankings().rankRewardList.empty());
    EXPECT_TRUE(rankings().labRankRewardList.empty());
    EXPECT_TRUE(rankings().raidDailyRewardList.empty());
}

// Lab rewards list from the last row up; every other list keeps the table order.
TEST(RankingListLookups, ListsKeepTableOrderButLabRewardsRunBackwards) {
    loader_kit::reset();
    GameManager::getInstance().setTableVersion(loader_kit::kVersion);
    // Each table gets indexes 1, 2 and 3 in rising order, so the order in which a list returns
    // them tells the direction it was walked.
    for (const int idx : {1, 2, 3}) {
        ASSERT_TRUE(loader_kit::loadRow("dungeon_lab_rank_reward", false, rowJson(labColumns(7, 1, idx), {})));
        ASSERT_TRUE(loader_kit::loadRow("season_rank_reward", false, rowJson(seasonColumns(2, 1, idx), {})));
        ASSERT_TRUE(loader_kit::loadRow("arena", false, rowJson(arenaColumns(idx, 2), {})));
        ASSERT_TRUE(loader_kit::loadRow("event_boss_raid_quest", false, rowJson(raidQuestColumns(idx, 1), {})));
    }
    // Index 9 belongs to another kind in both extra rows. It must be missing from the lists of the
    // first kind, which shows that they are filtered.
    ASSERT_TRUE(loader_kit::loadRow("dungeon_lab_rank_reward", false, rowJson(labColumns(7, 2, 9), {})));
    ASSERT_TRUE(loader_kit::loadRow("arena", false, rowJson(arenaColumns(9, 1), {})));

    // Works for the record types with a getIdx, whatever list they arrive in. The raid quest steps
    // are compared by level in a loop of their own.
    const auto idxs = [](const auto& records) {
        std::vector<int> found;
        for (const auto* record : records) found.push_back(record->getIdx());
        return found;
    };
    EXPECT_EQ(idxs(rankings().GetLabRankReward(7, 1)), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(idxs(rankings().GetRankReward(2, 1)), (std::vector<int>{1, 2, 3}));
    // A kind without rows gives an empty list.
    EXPECT_TRUE(rankings().GetRankReward(2, 5).empty());
    // Kinds are counted from 0 and compared in 16 bits.
    EXPECT_EQ(idxs(rankings().GetArenaInfo(1)), (std::vector<int>{1, 2, 3}));
    // 0x10000 + 1 is 65537, whose lower 16 bits are 1, so it lists the same grades as kind 1.
    EXPECT_EQ(idxs(rankings().GetArenaInfo(0x10000 + 1)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(idxs(rankings().GetArenaInfo(0)), (std::vector<int>{9}));
    std::vector<int> steps;
    for (const InfoRaidDailyReward* step : rankings().GetRaidDailyReward()) steps.push_back(step->getLevel());
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    loader_kit::reset();
}

}  // namespace
