/*
 * Checks how rows of the five quest tables become records and what happens when the same rows are
 * loaded again. The first tests hand a full example row, a finder and a field check to
 * loader_kit::checkTable. The loader tests then fill a table, keep a pointer to a record, set
 * player values on it and load a second time. They expect the same object with new table values
 * and untouched player values. Records live in the GameManager singleton, and texts in the static
 * Language table.
 */
#include "data/quests/quest_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_level_reward.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_rows.h"
#include "data/world/info_town.h"
#include "data/world/world_rows.h"
#include "data/world/world_tables.h"
#include "toolkit/language.h"

namespace {

using loader_test::rowJson;

QuestTables& quests() { return GameManager::getInstance().quests(); }

// A length above 1 means a row already follows the bracket, so the comma goes between rows and
// never before the first. No rows give an empty array.
std::string questFile(const std::vector<std::string>& each) {
    std::string json = "[";
    for (const std::string& row : each) json += (json.size() > 1 ? "," : "") + row;
    return json + "]";
}

// Supplies the texts that the title and description keys of the example rows stand for. The table
// is static, so it is emptied afterwards to keep these texts out of later tests.
class QuestTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Language::SetTextTable(0, {{"qn_title", "Bring wood"},
                                   {"qn_desc", "Ten logs"},
                                   {"qd_title", "Hunt"},
                                   {"qd_desc", "Hunt monsters"}});
    }
    void TearDown() override { Language::SetTextTable(0, {}); }
};

using QuestLoaderKitTest = QuestTextsTest;

// The keys qn_title and qn_desc must come back as their texts. The goal target quest_idx is the
// one column this check declares nullable.
TEST_F(QuestLoaderKitTest, QuestNormalRowFillsEveryFieldTranslated) {
    loader_kit::checkTable<InfoQuestNormal>({
        "quest_normal",
        quest_rows::questNormal(3, 4, 5),
        [](GameManager&) { return quests().GetQuestNormal(3, 4, 5); },
        [](const InfoQuestNormal& quest) {
            EXPECT_EQ(quest.getTownIdx(), 3);
            EXPECT_EQ(quest.getNpcNum(), 4);
            EXPECT_EQ(quest.getQuestNum(), 5);
            EXPECT_EQ(quest.getTitle(), "Bring wood");
            EXPECT_EQ(quest.getDesc(), "Ten logs");
            EXPECT_EQ(quest.getRare(), 2);
            EXPECT_EQ(quest.getQuestType(), 1);
            EXPECT_EQ(quest.getQuestCount(), 40);
            EXPECT_EQ(quest.getQuestIdx(), 77);
            for (int i = 0; i < InfoQuestNormal::kRewards; ++i) {
                // Column numbers start at 1 and getters at 0, so with the row's base of 100
                // getRewardType(0) is 101 and getRewardCount(2) is 123.
                EXPECT_EQ(quest.getRewardType(i), 101 + i);
                EXPECT_EQ(quest.getRewardIdx(i), 111 + i);
                EXPECT_EQ(quest.getRewardCount(i), 121 + i);
            }
        },
        loader_kit::Rules().nullable({"quest_idx"}),
    });
}

// A daily_type of 1 must be found under WEEKLY. One row describes one level of a quest, which is
// why title, goal and rewards are read from the level and not from the quest.
TEST_F(QuestLoaderKitTest, QuestDailyRowMakesAQuestWithOneLevel) {
    loader_kit::checkTable<InfoQuestDaily>({
        "quest_daily",
        quest_rows::questDaily(5, 1, 7),
        [](GameManager&) { return quests().GetQuestDaily(5, TODO_QUEST_DAILY_TYPE::WEEKLY); },
        [](const InfoQuestDaily& quest) {
            EXPECT_EQ(quest.getIdx(), 5);
            EXPECT_EQ(quest.getQuestType(), 2);
            ASSERT_EQ(quest.getLevels().size(), 1u);
            const QuestDailyLevel& level = quest.getLevels()[0];
            EXPECT_EQ(level.title, "Hunt");
            EXPECT_EQ(level.desc, "Hunt monsters");
            EXPECT_EQ(level.questCount, 7);
            // The count of 7 made the base 700, so the sixth reward holds 706, 716 and 726.
            EXPECT_EQ(level.rewards.at(5).type, 706);
            EXPECT_EQ(level.rewards.at(5).idx, 716);
            EXPECT_EQ(level.rewards.at(5).count, 726);
        },
    });
}

// Needs no text table, because the level keeps the keys themselves. A count of 3 gives base 300,
// so the second reward has type 302 and count 322.
TEST(QuestLoaderKit, AchievementRowKeepsItsTextsAsKeys) {
    loader_kit::checkTable<InfoAchievement>({
        "achievement",
        quest_rows::achievement(12, 3),
        [](GameManager&) { return quests().GetAchievement(12); },
        [](const InfoAchievement& achievement) {
            ASSERT_EQ(achievement.getLevels().size(), 1u);
            const AchievementLevel& level = achievement.getLevels()[0];
            EXPECT_EQ(level.titleKey, "ach_title");
            EXPECT_EQ(level.descKey, "ach_desc");
            EXPECT_EQ(level.questCount, 3);
            EXPECT_EQ(level.rewards.at(1).type, 302);
            EXPECT_EQ(level.rewards.at(1).count, 322);
        },
    });
}

TEST(QuestLoaderKit, WeekMissionRowFillsItsThreeRewards) {
    loader_kit::checkTable<InfoWeekMission>({
        "event_mission_new",
        quest_rows::weekMission(2, 3, 4),
        [](GameManager&) { return quests().GetWeekMission(2, 3, 4); },
        [](const InfoWeekMission& mission) {
            EXPECT_EQ(mission.getTitleKey(), "wm_title");
            EXPECT_EQ(mission.getEventCount(), 20);
            for (int i = 0; i < InfoWeekMission::kRewards; ++i) {
                // Catches swapped columns between rewards: the third reward must read 7, 8 and 9
                // from the columns that end in 3.
                EXPECT_EQ(mission.getRewardType(i), 1 + 3 * i);
                EXPECT_EQ(mission.getRewardIndex(i), 2 + 3 * i);
                EXPECT_EQ(mission.getRewardCount(i), 3 + 3 * i);
            }
            EXPECT_EQ(mission.getUrl1(), "u1");
            EXPECT_EQ(mission.getUrl2(), "u2");
        },
    });
}

// The record offers its rewards as three parallel lists, where one position in each belongs to the
// same reward.
TEST(QuestLoaderKit, LevelRewardRowListsItsFourRewards) {
    loader_kit::checkTable<InfoLevelReward>({
        "event_level_reward",
        quest_rows::levelReward(9),
        [](GameManager&) { return quests().GetLevelupRewardInfo(9); },
        [](const InfoLevelReward& reward) {
            EXPECT_EQ(reward.getRewardTypes(), (std::vector<int>{1, 2, 3, 4}));
            EXPECT_EQ(reward.getRewardIdxs(), (std::vector<int>{11, 12, 13, 14}));
            EXPECT_EQ(reward.getRewardCounts(), (std::vector<int>{21, 22, 23, 24}));
        },
    });
}

// Rewards are read reward by reward, so of two faults the one of the lower number is named.
TEST(QuestRows, RewardsAreReadRewardByReward) {
    // Each case breaks two columns and names the one expected in the error. With reward2_type and
    // reward1_count broken, a reader that took the types first would stop at reward2_type; reading
    // reward 1 completely first stops at reward1_count.
    loader_kit::expectFirstFaultNamed({
        {"quest_normal", quest_rows::questNormal(101, 1, 1), {"reward2_type", "reward1_count"}, "reward1_count"},
        {"quest_daily", quest_rows::questDaily(5, 0, 3), {"reward4_type", "reward3_idx"}, "reward3_idx"},
        {"achievement", quest_rows::achievement(5, 3), {"reward2_type", "reward1_count"}, "reward1_count"},
        {"event_level_reward", quest_rows::levelReward(4), {"reward3_type", "reward2_cnt"}, "reward2_cnt"},
    });
}

class QuestDailyLoaderTest : public loader_kit::TableTest {
protected:
    QuestDailyLoaderTest() : TableTest("quest_daily") {}

    static std::string dailyRow(int idx, int type, long long count) {
        return rowJson(quest_rows::questDaily(idx, type, count), {});
    }
    // Reduces a quest to the goals of its levels in stored order, so one comparison covers number,
    // order and content. The quest must not be null.
    static std::vector<long long> counts(const InfoQuestDaily* quest) {
        std::vector<long long> all;
        for (const QuestDailyLevel& level : quest->getLevels()) all.push_back(level.questCount);
        return all;
    }
};

// Index and period together identify a quest: the three rows share index 5, but two are daily and
// one is weekly, so they make two quests with two levels and one.
TEST_F(QuestDailyLoaderTest, RowsGatherByIndexAndPeriodAndARefreshNeverDuplicatesLevels) {
    const std::string file = questFile({dailyRow(5, 0, 10), dailyRow(5, 0, 20), dailyRow(5, 1, 30)});
    // Here pass takes true for the first fill and false for a refresh, while the load calls below
    // pass true for the refresh. Check which helper is used before copying a call.
    ASSERT_TRUE(pass(true, file));
    ASSERT_EQ(quests().GetQuestDaily().size(), 2u);
    InfoQuestDaily* daily = quests().GetQuestDaily(5, TODO_QUEST_DAILY_TYPE::DAILY);
    InfoQuestDaily* weekly = quests().GetQuestDaily(5, TODO_QUEST_DAILY_TYPE::WEEKLY);
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(counts(daily), (std::vector<long long>{10, 20}));
    EXPECT_EQ(counts(weekly), (std::vector<long long>{30}));
    // Level and count belong to the player and are not columns of the row, so a refresh has no
    // value to restore them from if it drops them.
    daily->setLevel(2);
    daily->setCount(15);

    // Both periods share the index; each keeps its own levels once, and the player's values.
    for (int refresh = 0; refresh < 2; ++refresh) {
        // Two rounds with the same rows catch a refresh that appends, which would grow the lists
        // again each time. The goals differ from the first file by 1, so stale levels would show
        // as well.
        ASSERT_TRUE(pass(false, questFile({dailyRow(5, 0, 11), dailyRow(5, 0, 21), dailyRow(5, 1, 31)})));
        EXPECT_EQ(quests().GetQuestDaily().size(), 2u);
        // The same address means that the quest was updated in place, which keeps the pointers
        // daily and weekly usable after the refresh.
        EXPECT_EQ(quests().GetQuestDaily(5, TODO_QUEST_DAILY_TYPE::DAILY), daily);
        EXPECT_EQ(counts(daily), (std::vector<long long>{11, 21}));
        EXPECT_EQ(counts(weekly), (std::vector<long long>{31}));
        EXPECT_EQ(daily->getLevel(), 2);
        EXPECT_EQ(daily->getCount(), 15);
    }
    // Without a period the lookup returns both quests of the index.
    EXPECT_EQ(quests().GetQuestDaily(5).size(), 2u);
    EXPECT_EQ(quests().GetQuestDaily(TODO_QUEST_DAILY_TYPE::WEEKLY), (std::vector<InfoQuestDaily*>{weekly}));
    // The example rows carry quest_type 2, so this combination finds the daily quest alone. Type 3
    // matches no row and gives an empty list instead of a failure.
    EXPECT_EQ(quests().GetQuestDaily(static_cast<E_Event_Type>(2), TODO_QUEST_DAILY_TYPE::DAILY),
              (std::vector<InfoQuestDaily*>{daily}));
    EXPECT_TRUE(quests().GetQuestDaily(static_cast<E_Event_Type>(3), TODO_QUEST_DAILY_TYPE::DAILY).empty());
}

TEST_F(QuestDailyLoaderTest, RejectedLevelLeavesTheQuestWithoutIt) {
    ASSERT_TRUE(pass(true, questFile({dailyRow(6, 0, 10)})));
    // The pass reports failure, but what its first row did is not rolled back: the goal is 12 and
    // no longer 10.
    EXPECT_FALSE(pass(false, questFile({dailyRow(6, 0, 12), rowJson(quest_rows::questDaily(6, 0, 22),
                                                                    {{"quest_type", "null"}})})));
    // The first row of the refresh replaced the levels; the rejected one added nothing.
    EXPECT_EQ(counts(quests().GetQuestDaily(6, TODO_QUEST_DAILY_TYPE::DAILY)), (std::vector<long long>{12}));
}

class AchievementLoaderTest : public loader_kit::TableTest {
protected:
    AchievementLoaderTest() : TableTest("achievement") {}
};

// The rows of achievement 1 are separated by one of achievement 2, so gathering must go by index
// and not by neighbouring rows. A base of 10 gives achievement 1 the goals 10 and 11.
TEST_F(AchievementLoaderTest, LevelsGatherByIndexAndARefreshKeepsThePlayersLevel) {
    const auto file = [](int base) {
        return questFile({rowJson(quest_rows::achievement(1, base), {}),
                          rowJson(quest_rows::achievement(2, base), {}),
                          rowJson(quest_rows::achievement(1, base + 1), {})});
    };
    ASSERT_TRUE(pass(true, file(10)));
    InfoAchievement* first = quests().GetAchievement(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getLevels().size(), 2u);
    first->setLevel(2);
    first->setCount(99);
    ASSERT_TRUE(pass(false, file(20)));
    EXPECT_EQ(quests().GetAchievement(1), first);
    ASSERT_EQ(first->getLevels().size(), 2u);
    // Base 20 puts 21 in the second row of achievement 1. Together with the size of 2 this shows
    // that the old levels were replaced, not extended.
    EXPECT_EQ(first->getLevels()[1].questCount, 21);
    EXPECT_EQ(first->getLevel(), 2);
    EXPECT_EQ(first->getCount(), 99);
    EXPECT_EQ(quests().GetAchievement().size(), 2u);
}

class QuestNormalLoaderTest : public loader_kit::TableTest {
protected:
    QuestNormalLoaderTest() : TableTest("quest_normal") {}
};

// A null quest_idx is accepted and read as 0. The second quest differs only in its number, so the
// refresh must compare the whole key to find the right one.
TEST_F(QuestNormalLoaderTest, NullGoalTargetReadsZeroAndARefreshKeepsProgress) {
    ASSERT_TRUE(load(false, rowJson(quest_rows::questNormal(1, 1, 1), {{"quest_idx", "null"}})));
    ASSERT_TRUE(load(false, rowJson(quest_rows::questNormal(1, 1, 2), {})));
    InfoQuestNormal* quest = quests().GetQuestNormal(1, 1, 1);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->getQuestIdx(), 0);
    quest->setProgress(8);

    // Only the goal changes, to 60. The size of 2, the same pointer and the progress of 8 show
    // that the quest was updated and not filed anew.
    ASSERT_TRUE(load(true, rowJson(quest_rows::questNormal(1, 1, 1), {{"quest_count", "60"}})));
    EXPECT_EQ(quests().GetQuestNormal().size(), 2u);
    EXPECT_EQ(quests().GetQuestNormal(1, 1, 1), quest);
    EXPECT_EQ(quest->getQuestCount(), 60);
    EXPECT_EQ(quest->getProgress(), 8);
}

// The quest's town name is the text of its town's name key; a quest of a town the table lacks has none.
TEST_F(QuestNormalLoaderTest, TownNameIsTheTextOfTheQuestsTown) {
    // The fixture is tied to quest_normal, so the town table has to be named here. It is loaded
    // first because the test needs the town record to set its name key.
    ASSERT_TRUE(loadPass("town", true, "[" + world_rows::npc(101, 1, 1) + "]")) << manager.getLoadErrorMessage();
    InfoTown* town = manager.world().GetTownInfo(101);
    ASSERT_NE(town, nullptr);
    town->setNameKey("equip_name_1010101");
    ASSERT_TRUE(load(false, rowJson(quest_rows::questNormal(101, 1, 1), {})));
    ASSERT_TRUE(load(false, rowJson(quest_rows::questNormal(102, 1, 1), {})));

    // The expected text comes from the same key through Language, so the check does not depend on
    // a literal text. Town 102 was never loaded, and its quest gives an empty name.
    EXPECT_EQ(quests().GetQuestNormal(101, 1, 1)->getTownName(), Language::Lang("equip_name_1010101"));
    EXPECT_EQ(quests().GetQuestNormal(102, 1, 1)->getTownName(), "");
}

class WeekMissionLoaderTest : public loader_kit::TableTest {
protected:
    WeekMissionLoaderTest() : TableTest("event_mission_new") {}
};

TEST_F(WeekMissionLoaderTest, RefreshMatchesTheKindInEightBits) {
    ASSERT_TRUE(load(false, rowJson(quest_rows::weekMission(5, 1, 2), {})));
    InfoWeekMission* mission = quests().GetWeekMission(5, 1, 2);
    ASSERT_NE(mission, nullptr);
    // Kind 257 is kind 1 in 8 bits: the same mission.
    ASSERT_TRUE(load(true, rowJson(quest_rows::weekMission(5, 257, 2), {{"event_count", "40"}})));
    EXPECT_EQ(quests().GetWeekMission(5, 1, 2), mission);
    EXPECT_EQ(mission->getEventCount(), 40);
    // The list still holds one mission, so the row with kind 257 was not filed beside the one with
    // kind 1.
    EXPECT_EQ(quests().weekMissionList.size(), 1u);
}

class LevelRewardLoaderTest : public loader_kit::TableTest {
protected:
    LevelRewardLoaderTest() : TableTest("event_level_reward") {}
};

// An index of -1 marks a slot as empty, and the slot is dropped from all three lists at once. They
// stay parallel: position 2 now holds reward 4 with 4, 14 and 24.
TEST_F(LevelRewardLoaderTest, EmptySlotIsLeftOutAndARefreshRebuildsTheLists) {
    ASSERT_TRUE(load(false, rowJson(quest_rows::levelReward(4), {{"reward3_idx", "-1"}})));
    InfoLevelReward* reward = quests().GetLevelupRewardInfo(4);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getRewardTypes(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(reward->getRewardIdxs(), (std::vector<int>{11, 12, 14}));
    EXPECT_EQ(reward->getRewardCounts(), (std::vector<int>{21, 22, 24}));

    // Slot 1 is now empty and slot 3 is filled again. Rebuilding gives 12, 13, 14; appending to
    // the old lists would leave six entries.
    ASSERT_TRUE(load(true, rowJson(quest_rows::levelReward(4), {{"reward1_idx", "-1"}})));
    EXPECT_EQ(quests().GetLevelupRewardInfo(4), reward);
    EXPECT_EQ(reward->getRewardIdxs(), (std::vector<int>{12, 13, 14}));
}

// Rewards 1 and 2 are valid and the fault sits in the count of reward 3. The record must not be
// filed half filled, so the lookup by level finds nothing.
TEST_F(LevelRewardLoaderTest, RowFailingPartWayFilesNothing) {
    expectRejected({{rowJson(quest_rows::levelReward(4), {{"reward3_cnt", "null"}}),
                     "[1][reward3_cnt] is Null, version " + std::to_string(loader_kit::kVersion)}});
    EXPECT_EQ(quests().GetLevelupRewardInfo(4), nullptr);
}

}  // namespace
