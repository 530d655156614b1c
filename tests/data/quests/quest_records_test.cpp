/*
 * Checks values that quest records work out from the player's state and the lists the quest tables
 * give for the current week. Some tests build a record by hand and ask it directly; others load
 * rows through loader_kit into the GameManager singleton and query its quest tables. The fixture
 * installs callbacks that read its own members, so a test sets gold, counter or week and the next
 * query sees it. Since the singleton outlives a test, tables and callbacks are cleared around the
 * tests that use them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_rows.h"
#include "data/quests/quest_tables.h"

namespace {

QuestTables& playerQuests() { return GameManager::getInstance().quests(); }

// The player values the records read, set as the state layer would.
class QuestPlayerTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture and read its members when called, so a test may change a
    // value after this point without installing anything again.
    void SetUp() override {
        loader_kit::reset();
        playerQuests().SetPlayerValues({
            .gold = [this] { return gold; },
            .weekMissionCounter = [this](std::uint8_t type) { return type == 1 ? counter : 0; },
            .missionWeek = [this] { return week; },
        });
    }
    // The callbacks point into this fixture object, which gtest destroys after the test. Replacing
    // them with an empty set keeps the singleton from reading a dead object later.
    void TearDown() override {
        playerQuests().SetPlayerValues({});
        loader_kit::reset();
    }

    std::int64_t gold = 0;
    int counter = 0;
    int week = 0;
};

using QuestNormalGoalTest = QuestPlayerTest;

// Type 6 compares the gold with the count and ignores progress: 4999 gold fails against 5000 even
// with progress 9000, while exactly 5000 passes. Type 1 does the opposite, so 9000 gold does not
// help a progress of 4999.
TEST_F(QuestNormalGoalTest, GoldGoalReadsThePlayersGoldAndOtherGoalsTheProgress) {
    struct Case {
        int questType;
        std::int64_t gold;
        int progress;
        bool reached;
    };
    const Case cases[] = {
        {6, 5000, 0, true},     {6, 4999, 9000, false}, {6, 6000, 0, true},
        {1, 9000, 4999, false}, {1, 0, 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.questType << " gold " << c.gold << " progress " << c.progress);
        InfoQuestNormal quest;
        quest.setQuestType(c.questType);
        quest.setQuestCount(5000);
        quest.setProgress(c.progress);
        gold = c.gold;
        EXPECT_EQ(quest.isMaxQuestCount(), c.reached);
    }
}

// Only the choice of level entry is clamped. With three levels, 0 and -3 read the first and 9
// reads the third, yet getLevel still returns the 9 that was set.
TEST(QuestDailyRewards, CurrentLevelIsClampedIntoTheLevels) {
    struct Case {
        int level;
        int rewardOfLevel;  // 1-based level entry whose rewards are reported
        int heldLevel;
    };
    const Case cases[] = {{0, 1, 1}, {-3, 1, 1}, {2, 2, 2}, {3, 3, 3}, {9, 3, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        InfoQuestDaily quest;
        for (int n = 1; n <= 3; ++n) {
            QuestDailyLevel level;
            for (int i = 1; i <= QuestDailyLevel::kRewards; ++i) {
                // The values encode level and reward number, so a wrong pick shows in the result.
                // Setters count rewards from 1 and getters from 0: at level 2, getRewardIdx(5)
                // reads the sixth reward, 2 * 100 + 6 = 206.
                level.setRewardType(i, n * 10 + i);
                level.setRewardIdx(i, n * 100 + i);
                level.setRewardCount(i, n * 1000 + i);
            }
            quest.addLevel(level);
        }
        quest.setLevel(c.level);
        EXPECT_EQ(quest.getRewardType(0), c.rewardOfLevel * 10 + 1);
        EXPECT_EQ(quest.getRewardIdx(5), c.rewardOfLevel * 100 + 6);
        EXPECT_EQ(quest.getRewardCount(2), c.rewardOfLevel * 1000 + 3);
        EXPECT_EQ(quest.getLevel(), c.heldLevel);
    }
}

using WeekMissionPlayerTest = QuestPlayerTest;

// A counter of 30 over a goal of 20 gives 150, not 100. A goal of 0 gives 0 instead of a division
// by zero.
TEST_F(WeekMissionPlayerTest, PercentIsTheCounterOverTheGoalUncapped) {
    struct Case {
        int counter;
        int goal;
        float percent;
    };
    const Case cases[] = {
        {30, 20, 150.0f}, {5, 20, 25.0f}, {0, 20, 0.0f}, {30, 0, 0.0f}, {1, 3, 100.0f / 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << "/" << c.goal);
        InfoWeekMission mission;
        // The fixture's callback reports the counter for kind 1 only; with another kind the
        // mission would read 0.
        mission.setEventType(1);
        mission.setEventCount(c.goal);
        counter = c.counter;
        EXPECT_FLOAT_EQ(mission.getPercent(), c.percent);
    }
}

TEST_F(WeekMissionPlayerTest, CurrentWeekListsCloseOnceTheSettingIsBelowTheWeek) {
    // The week 4 row shares kind 1 and index 2 with a week 5 row, so lists and lookups that
    // ignored the week would give wrong sizes or the wrong record.
    for (const auto& [w, t, i] : {std::tuple{5, 1, 1}, {5, 1, 2}, {5, 2, 1}, {4, 1, 2}}) {
        ASSERT_TRUE(loader_kit::loadRow("event_mission_new", false,
                                        loader_test::rowJson(quest_rows::weekMission(w, t, i), {})));
    }
    week = 5;
    // A setting equal to the week still leaves the lists open; 4 against week 5 is the first value
    // that closes them.
    GameManager::SetSettingValue(E_SETTING::WEEKLY_EVENT_CLOSE, 5);
    EXPECT_EQ(playerQuests().GetWeekMission().size(), 3u);
    ASSERT_EQ(playerQuests().GetWeekMission(std::uint8_t{1}).size(), 2u);
    EXPECT_EQ(playerQuests().GetWeekMission(std::uint8_t{1})[1]->getEventIdx(), 2);

    GameManager::SetSettingValue(E_SETTING::WEEKLY_EVENT_CLOSE, 4);
    EXPECT_TRUE(playerQuests().GetWeekMission().empty());
    EXPECT_TRUE(playerQuests().GetWeekMission(std::uint8_t{1}).empty());
    // The single lookups do not ask the setting.
    InfoWeekMission* found = playerQuests().GetWeekMission(std::uint8_t{1}, 2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getWeekIdx(), 5);
    EXPECT_EQ(playerQuests().GetWeekMission(4, 1, 2)->getWeekIdx(), 4);
    // Kind 2 with index 1 was loaded for week 5 only, so asking for it in week 4 must not fall
    // back to the other week.
    EXPECT_EQ(playerQuests().GetWeekMission(4, 2, 1), nullptr);
}

TEST(QuestTablesReset, ResetEmptiesEveryQuestTable) {
    loader_kit::reset();
    GameManager::getInstance().setTableVersion(loader_kit::kVersion);
    using loader_test::rowJson;
    // One accepted row per table makes the later emptiness checks meaningful: without it they
    // would pass on tables that were never filled.
    ASSERT_TRUE(loader_kit::loadRow("quest_normal", false, rowJson(quest_rows::questNormal(1, 1, 1), {})));
    ASSERT_TRUE(loader_kit::loadRow("quest_daily", false, rowJson(quest_rows::questDaily(1, 0, 1), {})));
    ASSERT_TRUE(loader_kit::loadRow("achievement", false, rowJson(quest_rows::achievement(1, 1), {})));
    ASSERT_TRUE(
        loader_kit::loadRow("event_mission_new", false, rowJson(quest_rows::weekMission(1, 1, 1), {})));
    ASSERT_TRUE(loader_kit::loadRow("event_level_reward", false, rowJson(quest_rows::levelReward(1), {})));
    loader_kit::reset();
    EXPECT_TRUE(playerQuests().GetQuestNormal().empty());
    EXPECT_TRUE(playerQuests().GetQuestDaily().empty());
    EXPECT_TRUE(playerQuests().GetAchievement().empty());
    EXPECT_TRUE(playerQuests().weekMissionList.empty());
    EXPECT_TRUE(playerQuests().GetLevelupRewardInfo().empty());
}

}  // namespace
