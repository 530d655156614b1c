/*
 * Checks the guild-related text lookups of GameManager: result codes that raise toasts, grade and
 * join type names, and the level derived from guild experience. The fixture installs a text table
 * in which most keys read as themselves, so an expected string names the key that was chosen.
 * Toasts are captured by a popup callback into a vector that the tests compare whole, so a missing
 * or additional toast fails as well. The level tests fill the experience table themselves, because
 * the fixture starts without rows.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/loader_kit.h"
#include "data/presentation/key_texts.h"
#include "toolkit/language.h"

namespace {

using GM = GameManager;

class GuildTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader_kit::reset();
        useKeyTexts({"common_1931", "common_1146", "common_988", "common_611", "common_416", "common_1137", "common_1769",
                     "common_1141", "common_1797", "common_1027", "common_787", "common_1702", "common_1775",
                     "common_481", "common_1776", "common_1339", "common_507", "common_1598", "common_1207",
                     "common_1402"},
                    {{"common_1004", "failed (%d)"}});
        // The callback captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed; otherwise a later toast would write into a dead vector.
        GM::SetPresentationPopups({[this](const std::string& text) { toasts.push_back(text); }, {}});
    }
    void TearDown() override {
        GM::SetPresentationPopups({});
        Language::SetTextTable(0, {});
        loader_kit::reset();
    }

    static void guildExpRows(std::initializer_list<std::pair<int, int>> rows) {
        for (const auto& [level, exp] : rows) {
            auto* row = new InfoGuildExp();
            row->setLevel(level);
            // Rows go in by the order of the list, and the fixture never deletes them after adopt.
            row->setExp(exp);
            GameManager::getInstance().guild().guildExpList.adopt(row);
        }
    }

    std::vector<std::string> toasts;
};

TEST_F(GuildTextsTest, ResultCodesToastByTheirLowByte) {
    // 258 is 0x102, whose low byte is 2, so it gives the same toast as code 2. The low byte of -1
    // is 255, which has no text and reads "Error" like 0 and 27.
    const struct {
        int code;
        const char* toast;
    } cases[] = {{1, "common_1931"},  {2, "common_1146"},  {3, "common_1141"}, {8, "common_1797"},
                 {13, "common_1027"}, {14, "common_611"},  {20, "common_787"}, {25, "common_1702"},
                 {26, "common_988"},  {258, "common_1146"}, {0, "Error"},       {27, "Error"},
                 {-1, "Error"}};
    for (const auto& c : cases) {
        toasts.clear();
        GM::SetGuildResultToastPopup(c.code);
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.code;
    }
}

TEST_F(GuildTextsTest, RaidResultsPassSuccessesQuietlyAndToastFailures) {
    const struct {
        int code;
        bool success;
        const char* toast;  // null: none
    } cases[] = {{1, true, nullptr},          {3, true, nullptr},          {4, true, nullptr},
                 {8, true, nullptr},          {12, true, nullptr},         {2, false, "common_416"},
                 {5, false, "common_1775"},   {6, false, "common_481"},    {7, false, "common_1776"},
                 {9, false, "common_1339"},   {10, false, "common_1769"},  {11, false, "common_611"},
                 {13, false, "common_1137"},
                 // Codes without their own text all read as the general failure 0.
                 {0, false, "failed (0)"},    {14, false, "failed (0)"},   {125, false, "failed (0)"},
                 {131, false, "failed (0)"},  {146, false, "failed (0)"},  {244, false, "failed (0)"},
                 {32, false, "failed (0)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        toasts.clear();
        EXPECT_EQ(GM::IsGuildRaidResult(c.code), c.success);
        // A success has to leave the vector empty, while a failure has to leave exactly one toast.
        EXPECT_EQ(toasts, c.toast != nullptr ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    }
}

TEST_F(GuildTextsTest, GradeAndJoinTypeNamesOutsideTheirListsAreEmpty) {
    EXPECT_EQ(GM::GetGuildGradeName(0), "common_507");
    EXPECT_EQ(GM::GetGuildGradeName(8), "common_1598");
    EXPECT_EQ(GM::GetGuildGradeName(9), "");
    EXPECT_EQ(GM::GetGuildGradeName(-1), "");
    EXPECT_EQ(GM::GetGuildJoinTypeName(0), "common_1207");
    EXPECT_EQ(GM::GetGuildJoinTypeName(2), "common_1402");
    EXPECT_EQ(GM::GetGuildJoinTypeName(3), "");
}

TEST_F(GuildTextsTest, TheLevelIsTheLastThresholdReached) {
    EXPECT_EQ(GM::GetGuildExpToLevel(500), 1);  // no rows
    // A level holds from its own threshold up to just below the next: 299 is still level 2 and 300
    // is level 3. Values below the first threshold, such as -5, stay at level 1.
    guildExpRows({{1, 0}, {2, 100}, {3, 300}});
    const struct {
        int exp;
        int level;
    } cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}, {-5, 1}};
    for (const auto& c : cases) EXPECT_EQ(GM::GetGuildExpToLevel(c.exp), c.level) << c.exp;
}

TEST_F(GuildTextsTest, PastASingleRowAboveTheRowCountTheLevelIsOnePastTheTable) {
    // The table has one row but names level 5. The result is the row count plus one, 1 + 1 = 2,
    // and not the level stored in the row.
    guildExpRows({{5, 0}});
    EXPECT_EQ(GM::GetGuildExpToLevel(0), 2);
    EXPECT_EQ(GM::GetGuildExpToLevel(900), 2);
}

}  // namespace
