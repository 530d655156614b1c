/*
 * Checks the content lock, tutorial and forbidden-text tables of GuideTables through passes of
 * JSON rows. Locks are rewritten in place on a refresh, tutorial steps get their numbers from row
 * order, and check strings are replaced as a whole. The fixture names the tutorial table for the
 * inherited single-row helpers, while passOfRows names its table and says whether the pass is a
 * full load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/guide/info_tutorial.h"
#include "data/loader_kit.h"
#include "data/world/world_rows.h"

namespace {

using world_rows::passOfRows;

class GuideTableTest : public loader_kit::TableTest {
protected:
    GuideTableTest() : TableTest("tutorial") {}

    GuideTables& guide = manager.guide();
};

// Values are JSON text, so a string column brings its own quotes. The numbers differ from one
// another, so a column read into the wrong field shows up.
loader_test::Columns lockColumns(int idx) {
    return {{"idx", std::to_string(idx)},
            {"order", "3"},
            {"week_order", "4"},
            {"month_order", "5"},
            {"unlock_type", "2"},
            {"unlock_idx", "120"},
            {"unlock_toast", "\"lock_toast_1\""},
            {"tutorial_idx", "7"},
            {"quest_idx", "55"},
            {"tile_open", "1"},
            {"tile_x", "6"},
            {"tile_y", "9"}};
}

// There is no step column: the table numbers the steps itself as rows arrive.
std::string tutorialRow(int idx, const char* text) {
    return "{\"idx\": " + std::to_string(idx) + R"(, "type": 2, "restart_key": "tutorial_restart", "text_ko": ")" +
           text + R"(", "text_en": "step"})";
}

TEST_F(GuideTableTest, ContentLockLoaderKit) {
    loader_kit::checkTable<InfoContentLock>({
        "content_lock",
        lockColumns(14),
        [](GameManager& m) { return m.guide().GetInfoContentLock(14); },
        [](const InfoContentLock& lock) {
            EXPECT_EQ(lock.getIdx(), 14);
            EXPECT_EQ(lock.getOrder(), 3);
            EXPECT_EQ(lock.getWeekOrder(), 4);
            EXPECT_EQ(lock.getMonthOrder(), 5);
            // The raw unlock_type 2 must equal this enumerator, so renumbering the enum would
            // break loaded data.
            EXPECT_EQ(lock.getUnlock_type(), InfoContentLock::kQuestReached);
            EXPECT_EQ(lock.getUnlock_idx(), 120);
            EXPECT_EQ(lock.getUnlock_toast(), "lock_toast_1");
            EXPECT_EQ(lock.getTutorial_idx(), 7);
            EXPECT_EQ(lock.getQuest_idx(), 55);
            EXPECT_EQ(lock.getTileOpen(), 1);
            EXPECT_EQ(lock.getTileX(), 6);
            EXPECT_EQ(lock.getTileY(), 9);
        },
    });
}

TEST_F(GuideTableTest, ContentLockRefreshRewritesTheLockInPlace) {
    ASSERT_TRUE(passOfRows("content_lock", true, {loader_test::rowJson(lockColumns(14), {})}));
    InfoContentLock* lock = guide.GetInfoContentLock(14);
    ASSERT_TRUE(passOfRows("content_lock", false, {loader_test::rowJson(lockColumns(14), {{"unlock_idx", "130"}})}));
    // The same address as before the refresh: a screen holding the lock sees unlock_idx go from
    // 120 to 130.
    EXPECT_EQ(guide.GetInfoContentLock(14), lock);
    EXPECT_EQ(lock->getUnlock_idx(), 130);
    EXPECT_EQ(guide.GetInfoContentLock().size(), 1u);
}

TEST_F(GuideTableTest, TutorialLoaderKit) {
    // Step 1 in the lookup is the number given to the first row of tutorial 3. The text expected
    // is that of text_ko, and restart_key is the one column allowed to be null.
    loader_kit::checkTable<InfoTutorial>({
        "tutorial",
        {{"idx", "3"},
         {"type", "2"},
         {"restart_key", "\"tutorial_restart\""},
         {"text_ko", "\"touch\""},
         {"text_en", "\"step\""}},
        [](GameManager& m) { return m.guide().GetTutorial(3, 1); },
        [](const InfoTutorial& step) {
            EXPECT_EQ(step.getIdx(), 3);
            EXPECT_EQ(step.getType(), 2);
            EXPECT_EQ(step.getStep(), 1);
            EXPECT_EQ(step.getRestartKey(), "tutorial_restart");
            EXPECT_EQ(step.getText(), "touch");
        },
        loader_kit::Rules().nullable({"restart_key"}),
    });
}

TEST_F(GuideTableTest, TutorialStepsAreNumberedPerTutorial) {
    // The row of tutorial 4 in between does not disturb the count: "d" is the fourth row but step
    // 3 of tutorial 3.
    ASSERT_TRUE(passOfRows("tutorial", true, {tutorialRow(3, "a"), tutorialRow(3, "b"), tutorialRow(4, "c"), tutorialRow(3, "d")}));
    const struct {
        int idx;
        int step;
        const char* text;
    } cases[] = {{3, 1, "a"}, {3, 2, "b"}, {4, 1, "c"}, {3, 3, "d"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(guide.GetTutorial(c.idx, c.step), nullptr);
        EXPECT_EQ(guide.GetTutorial(c.idx, c.step)->getText(), c.text);
    }
    // Numbering starts again at 1 with a new pass, so "e" overwrites step 1. The other three steps
    // stay, as a refresh does not remove rows it does not mention.
    ASSERT_TRUE(passOfRows("tutorial", false, {tutorialRow(3, "e")}));
    EXPECT_EQ(guide.GetTutorial(3, 1)->getText(), "e");
    EXPECT_EQ(guide.GetTutorial().size(), 4u);
}

TEST_F(GuideTableTest, TutorialRestartKeyMayBeNullButTheEnglishTextMustBeThere) {
    ASSERT_TRUE(load(false, R"({"idx": 3, "type": 2, "restart_key": null, "text_ko": "a", "text_en": "b"})"));
    EXPECT_EQ(guide.GetTutorial(3, 1)->getRestartKey(), "");
    loader_kit::reset();
    // The English text is required even though the Korean one is shown. The reset before this
    // leaves the table empty, so the final check proves that nothing was filed.
    expectRejected({{R"({"idx": 3, "type": 2, "restart_key": "k", "text_ko": "a"})", "[text_en] is Not Found, version 9300"}});
    EXPECT_TRUE(guide.GetTutorial().empty());
}

TEST_F(GuideTableTest, CheckStringsAreReplacedOnEveryLoad) {
    // Full loads and refreshes must behave alike here; if a pass appended, the second would leave
    // four texts.
    for (bool full : {true, false, true}) {
        ASSERT_TRUE(passOfRows("check_string", full, {R"({"text": "bad"})", R"({"text": "worse"})"}));
        EXPECT_EQ(guide.checkStringList.texts(), (std::vector<std::string>{"bad", "worse"}));
    }
    // The order of the list decides, not the position in the text: "bad" is found although "worse"
    // comes earlier. Matches inside a longer word count, and an empty result means nothing was
    // found.
    const struct {
        const char* text;
        const char* found;
    } cases[] = {{"a worse bad name", "bad"}, {"worsened", "worse"}, {"clean", ""}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(guide.GetCheckString(c.text), c.found) << c.text;
}

}  // namespace
