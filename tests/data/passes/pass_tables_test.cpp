/*
 * Checks how the three pass tables are read into records, and what a later load does with records
 * already there. The column builders give a valid row, the first tests read one such row and
 * compare its fields, and the loader tests run several loads in a row, overriding single columns.
 * Records are found by pass and order, or by type for a chapter pass. Pointers taken after the
 * first load are compared later to tell a rewritten record from a new one.
 */
#include "data/passes/pass_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/info_pass.h"

namespace {

using loader_test::Columns;
using loader_test::rowJson;

PassTables& passes() { return GameManager::getInstance().passes(); }

// Each value is JSON text, so a string column carries its own quotes inside the raw literal and a
// number has none. The numbers the test compares all differ, so a loader that swapped two columns
// would fail.
Columns passColumns(int idx, int order) {
    return {{"idx", std::to_string(idx)},
            {"order", std::to_string(order)},
            {"quest_type", "3"},
            {"quest_count", "40"},
            {"reward_type", "5"},
            {"reward_idx", "6"},
            {"reward_count", "7"},
            {"pass_reward_type", "8"},
            {"pass_reward_idx", "9"},
            {"pass_reward_count", "10"},
            {"quest_title", R"("pass_title")"},
            {"main_reward", "1"}};
}

// The value column holds digits but is quoted, because the record keeps it as text and the test
// compares it with a string.
Columns chapterColumns(int type, int idx) {
    return {{"pass_type", std::to_string(type)},
            {"pass_idx", std::to_string(idx)},
            {"start_quest", "11"},
            {"end_quest", "40"},
            {"end_Warning_idx", "35"},
            {"main_title", R"("chapter_title")"},
            {"value", R"("9900")"},
            {"sheet_key", "4"},
            {"shop_id", "4100"}};
}

Columns stepColumns(int idx, int order) {
    return {{"idx", std::to_string(idx)},
            {"order", std::to_string(order)},
            {"quest_title", R"("step_title")"},
            {"quest_idx", "21"},
            {"reward_type", "3"},
            {"reward_idx", "0"},
            {"reward_count", "150"}};
}

TEST(PassLoaderKit, SeasonPassStepFillsEveryColumn) {
    // The lookup uses both key columns, so finding the record already proves that idx and order
    // were read; the check covers the rest.
    loader_kit::checkTable<InfoPass>({
        "seasonpass_mission",
        passColumns(2, 3),
        [](GameManager&) { return passes().GetInfoPass(2, 3); },
        [](const InfoPass& pass) {
            EXPECT_EQ(
                std::vector<int>({pass.getQuestType(), pass.getQuestCount(), pass.getRewardType(),
                                  pass.getRewardIdx(), pass.getRewardCount(), pass.getPassRewardType(),
                                  pass.getPassRewardIdx(), pass.getPassRewardCount(), pass.getMainReward()}),
                (std::vector<int>{3, 40, 5, 6, 7, 8, 9, 10, 1}));
            EXPECT_EQ(pass.getQuestTitle(), "pass_title");
        },
    });
}

TEST(PassLoaderKit, ChapterPassFillsEveryColumn) {
    // The type is the lookup key here. The pass index is a plain field, so it has to be checked
    // through its getter.
    loader_kit::checkTable<InfoChapterPass>({
        "chapter_pass_info",
        chapterColumns(1, 7),
        [](GameManager&) { return passes().GetInfoChapterPass(1); },
        [](const InfoChapterPass& pass) {
            EXPECT_EQ(std::vector<int>({pass.getIdx(), pass.getStartQuest(), pass.getEndQuest(),
                                        pass.getEndWarningIdx(), pass.getSheetKey(), pass.getShopID()}),
                      (std::vector<int>{7, 11, 40, 35, 4, 4100}));
            EXPECT_EQ(pass.getMainTitle(), "chapter_title");
            EXPECT_EQ(pass.getValue(), "9900");
        },
    });
}

TEST(PassLoaderKit, ChapterPassStepFillsEveryColumn) {
    loader_kit::checkTable<InfoChapterPassMission>({
        "chapter_pass_mission",
        stepColumns(7, 2),
        [](GameManager&) { return passes().GetInfoChapterPassMission(7, 2); },
        [](const InfoChapterPassMission& step) {
            EXPECT_EQ(step.getQuestTitle(), "step_title");
            EXPECT_EQ(std::vector<int>({step.getQuestIdx(), step.getRewardType(), step.getRewardIdx(),
                                        step.getRewardCount()}),
                      (std::vector<int>{21, 3, 0, 150}));
        },
    });
}

// The table name given to the base selects which table the fixture's loads feed; the two fixtures
// below do the same.
class SeasonPassLoaderTest : public loader_kit::TableTest {
protected:
    SeasonPassLoaderTest() : TableTest("seasonpass_mission") {}
};

// A refresh keeps the progress the pass replies wrote rather than clearing it: the player's values
// in a record go only with a full load.
TEST_F(SeasonPassLoaderTest, RefreshRewritesTheStepAndKeepsTheProgressMade) {
    // Both steps belong to pass 1 and differ in order alone, so the refresh has to match on the
    // pair to hit the right one.
    ASSERT_TRUE(
        pass(true, "[" + rowJson(passColumns(1, 1), {}) + "," + rowJson(passColumns(1, 2), {}) + "]"));
    InfoPass* step = passes().GetInfoPass(1, 2);
    ASSERT_NE(step, nullptr);
    // These three values have no column in the row, so a refresh that built a fresh record would
    // lose them.
    step->setQuestCurrent(17);
    step->setIsRewarded(true);
    step->setIsPassRewarded(true);

    // The refresh holds step 2 alone. Step 1 is missing from it yet stays, so the list keeps two
    // records; step 2 goes from 40 to 80 in place, with 17 still counted.
    ASSERT_TRUE(pass(false, "[" + rowJson(passColumns(1, 2), {{"quest_count", "80"}}) + "]"));
    EXPECT_EQ(passes().GetInfoPass(1, 2), step);
    EXPECT_EQ(passes().passList.size(), 2u);
    EXPECT_EQ(step->getQuestCount(), 80);
    EXPECT_EQ(step->getQuestCurrent(), 17);
    EXPECT_TRUE(step->getIsRewarded());
    EXPECT_TRUE(step->getIsPassRewarded());
}

class ChapterPassLoaderTest : public loader_kit::TableTest {
protected:
    ChapterPassLoaderTest() : TableTest("chapter_pass_info") {}
};

TEST_F(ChapterPassLoaderTest, SameTypeGivesTwoPassesInAFullLoadAndRewritesTheFirstInARefresh) {
    const std::string file =
        "[" + rowJson(chapterColumns(1, 10), {}) + "," + rowJson(chapterColumns(1, 20), {}) + "]";
    // A full load does not look for an existing type, so indexes 10 and 20 both become records,
    // and the lookup by type returns the first.
    ASSERT_TRUE(pass(true, file));
    ASSERT_EQ(passes().GetInfoChapterPassList().size(), 2u);
    InfoChapterPass* first = passes().GetInfoChapterPass(1);
    EXPECT_EQ(first->getIdx(), 10);

    // Both rows match the first record of type 1, which is written with 30 and then with 40. The
    // last row wins and the list does not grow.
    ASSERT_TRUE(pass(
        false, "[" + rowJson(chapterColumns(1, 30), {}) + "," + rowJson(chapterColumns(1, 40), {}) + "]"));
    EXPECT_EQ(passes().GetInfoChapterPassList().size(), 2u);
    EXPECT_EQ(passes().GetInfoChapterPass(1), first);
    EXPECT_EQ(first->getIdx(), 40);
}

class ChapterPassStepLoaderTest : public loader_kit::TableTest {
protected:
    ChapterPassStepLoaderTest() : TableTest("chapter_pass_mission") {}
};

TEST_F(ChapterPassStepLoaderTest, StepIsRewrittenInARefreshAndAddedAgainInAFullLoad) {
    // The flag of load has the opposite sense to that of pass: false adds a record, true rewrites
    // a matching one. Three adds give three records.
    ASSERT_TRUE(load(false, rowJson(stepColumns(1, 1), {})));
    ASSERT_TRUE(load(false, rowJson(stepColumns(1, 2), {})));
    ASSERT_TRUE(load(false, rowJson(stepColumns(2, 1), {})));
    InfoChapterPassMission* step = passes().GetInfoChapterPassMission(1, 2);
    // The match is on pass 1 and order 2, so the reward goes from 150 to 300 in the same record.
    ASSERT_TRUE(load(true, rowJson(stepColumns(1, 2), {{"reward_count", "300"}})));
    EXPECT_EQ(passes().GetInfoChapterPassMission(1, 2), step);
    EXPECT_EQ(step->getRewardCount(), 300);
    EXPECT_EQ(passes().chapterPassMissionList.size(), 3u);
    // Without the update flag the same key is added a second time, giving four records.
    ASSERT_TRUE(load(false, rowJson(stepColumns(1, 2), {})));
    EXPECT_EQ(passes().chapterPassMissionList.size(), 4u);

    // The list keeps the order of adding: order 1, the rewritten step, then its duplicate. The
    // step of pass 2 is left out, and a pass without steps gives an empty list.
    const std::vector<InfoChapterPassMission*> chapter = passes().GetInfoChapterMissionList(1);
    ASSERT_EQ(chapter.size(), 3u);
    EXPECT_EQ(chapter[0]->getOrder(), 1);
    EXPECT_EQ(chapter[1], step);
    EXPECT_TRUE(passes().GetInfoChapterMissionList(3).empty());
}

}  // namespace
