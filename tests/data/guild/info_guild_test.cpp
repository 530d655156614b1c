/*
 * Checks what a guild record works out from shared state: passive price and value from the skill
 * table, level from the experience table, the empty notice from the language texts, and the
 * portrait check through a callback in the guild tables. The fixture empties that state around its
 * tests, and its static helpers file single rows through the real loader. Each test builds its own
 * InfoGuild, so only the shared state could carry over to the next.
 */
#include "data/guild/info_guild.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/guild_tables.h"
#include "data/loader_kit.h"
#include "toolkit/language.h"

namespace {

using loader_test::rowJson;

GuildTables& guildOfRecords() { return GameManager::getInstance().guild(); }

class InfoGuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader_kit::reset();
        GameManager::getInstance().setTableVersion(loader_kit::kVersion);
    }
    void TearDown() override {
        // The callback a test installs holds a reference to a local vector, so it has to go before
        // a later setPoint() could call it.
        guildOfRecords().SetPortraitCheck({});
        Language::SetTextTable(0, {});
        loader_kit::reset();
    }
    static void skill(int kind) {
        ASSERT_TRUE(loader_kit::loadRow("guild_skill", false,
                                        rowJson({{"passive_skill", std::to_string(kind)},
                                                 {"name", R"("n")"},
                                                 {"desc", R"("d")"},
                                                 {"condition", "0"},
                                                 {"max_lv", "10"},
                                                 {"value", "2.0"},
                                                 {"value_add", "0.5"},
                                                 {"price", "100"},
                                                 {"price_add", "50"}},
                                                {})));
    }
    static void expLevel(int level, int exp) {
        ASSERT_TRUE(loader_kit::loadRow(
            "guild_exp", false,
            rowJson({{"level", std::to_string(level)}, {"exp", std::to_string(exp)}}, {})));
    }
};

TEST_F(InfoGuildTest, LogoIndexIsClampedIntoTheThreeParts) {
    InfoGuild info;
    // Index 5 is above the range and lands in part 2 as 45; -1 is below it and lands in part 0 as
    // 39.
    for (const auto& [index, part] : {std::pair{5, 2}, {-1, 0}, {1, 1}}) {
        info.setLogo(index, 40 + index);
        EXPECT_EQ(info.getLogo(part), 40 + index) << index;
    }
}

TEST_F(InfoGuildTest, PassiveLevelsRaiseTheFirstEntryOrAppend) {
    InfoGuild info;
    info.addGuildPassiveLevel(113, 2);
    ASSERT_EQ(info.getGuildPassive().size(), 1u);
    EXPECT_EQ(info.getGuildPassive()[0].getLevel(), 2);
    // Without this emptying, the entry of level 2 would stay first and end at 4 instead of 5.
    info.initGuildPassive();
    info.addGuildPassive(113, 3);
    // addGuildPassive() appends even when the kind is already there, while the level call below
    // raises only the first match: 3 + 2 = 5, and 7 stays.
    info.addGuildPassive(113, 7);
    info.addGuildPassiveLevel(113, 2);
    EXPECT_EQ(info.getGuildPassive()[0].getLevel(), 5);
    EXPECT_EQ(info.getGuildPassive()[1].getLevel(), 7);
    EXPECT_EQ(info.findGuildPassive(113).getLevel(), 5);
    EXPECT_EQ(info.findGuildPassive(9).getPassive(), 0);
}

TEST_F(InfoGuildTest, PassivePriceAndValueComeFromTheSkillTable) {
    skill(113);
    InfoGuild info;
    info.addGuildPassive(113, 3);
    info.addGuildPassive(114, 3);  // no skill of that kind
    // The price adds a step for each level, 100 + 3 * 50 = 250, but the value counts its steps
    // from level 1: 2.0 + 2 * 0.5 = 3.0.
    EXPECT_EQ(info.getGuildPassivePrice(113), 250);
    EXPECT_FLOAT_EQ(info.getGuildPassiveValue(113), 3.0f);
    EXPECT_EQ(info.getGuildPassivePrice(114), 0);
    EXPECT_FLOAT_EQ(info.getGuildPassiveValue(115), 0.0f);
    // Level 0 adds no price step, and its value stays at the base 2.0 instead of falling a step
    // below it to 1.5.
    const StructGuildSkill entry{113, 0};
    EXPECT_EQ(entry.getPrice(), 100);
    EXPECT_FLOAT_EQ(entry.getValue(), 2.0f);
}

TEST_F(InfoGuildTest, EmptyNoticeReadsTheStandInText) {
    Language::SetTextTable(0, {{"common_1933", "No notice yet"}});
    InfoGuild info;
    EXPECT_EQ(info.getNotice(), "No notice yet");
    info.setNotice("Raid at nine");
    EXPECT_EQ(info.getNotice(), "Raid at nine");
}

TEST_F(InfoGuildTest, PointsAskForThePortraitCheck) {
    std::vector<std::tuple<int, int, int>> checks;
    guildOfRecords().SetPortraitCheck(
        [&](int condition, int value, int extra) { checks.emplace_back(condition, value, extra); });
    InfoGuild info;
    info.setPoint(300);
    EXPECT_EQ(info.getPoint(), 300);
    // One call is expected in all: setPoint() makes it, passing the points as the value, and
    // getPoint() adds none.
    EXPECT_EQ(checks, (std::vector<std::tuple<int, int, int>>{{1036, 300, 0}}));
}

TEST_F(InfoGuildTest, LevelIsReadFromTheExpTable) {
    InfoGuild info;
    EXPECT_EQ(info.getLevel(), 1);
    expLevel(1, 0);
    expLevel(2, 1000);
    expLevel(3, 3000);
    // The level whose threshold the experience has reached; an exp past the int range is the top.
    for (const auto& [exp, level] : {std::pair{0u, 1}, {999u, 1}, {1000u, 2}, {2999u, 2}, {3000u, 3}, {5000u, 3}, {3000000000u, 3}}) {
        // 3000000000 does not fit a 32-bit int; read as one it would be negative and fall below
        // each threshold instead of reaching level 3.
        info.setExp(exp);
        EXPECT_EQ(info.getLevel(), level) << exp;
    }
}

TEST(InfoGuildDefaults, NewGuildStartsInRaidStateOneWithNoFlags) {
    const InfoGuild info;
    EXPECT_EQ(info.getRaidState(), 1);
    EXPECT_FALSE(info.getAlarmInfo());
    EXPECT_FALSE(info.getAlarmRaid());
    EXPECT_FALSE(info.isRaidPhase());
    const InfoGuildUser user(7, "Ann", 30, 2, 100, 1, 55, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(std::vector<int>({user.getIdx(), user.getLevel(), user.getEmblem(), user.getContri(),
                                user.getGuildGrade(), user.getLogoutTime(), user.getDonate(),
                                user.getAttend(), user.getInvest(), user.getWeekContri(),
                                user.getWeekDonate(), user.getWeekAttend(), user.getWeekInvest()}),
              (std::vector<int>{7, 30, 2, 100, 1, 55, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(user.getName(), "Ann");
}

}  // namespace
