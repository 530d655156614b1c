/*
 * Loads rows into the guild tables and checks the records and the rules built on them: skill
 * values and prices, quest progress, raid boss forms, reward lists and bans. Column builders
 * produce a complete valid row per table, and tests override single columns to make a case.
 * GuildRowsTest loads rows for several tables and clears them on both sides of each test, since
 * the tables, the raid phase callback and the text table are shared state.
 */
#include "data/guild/guild_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/loader_kit.h"
#include "data/rankings/info_rank_reward.h"
#include "toolkit/language.h"

namespace {

using loader_test::Columns;
using loader_test::rowJson;

// Goes to the same singleton that checkTable passes to its lookups, which is why those lambdas
// leave their argument unnamed.
GuildTables& guild() { return GameManager::getInstance().guild(); }

// Numbered reward columns "<type>%d" etc. from 1 to count, values from base.
void addNumbered(Columns& row, const char* typeKey, const char* idxKey, const char* countKey, int count,
                 int base) {
    // Each pattern is a printf format with exactly one %d. The longest key made here, such as
    // "reward1_type", has 12 characters and fits easily; snprintf would cut a longer one short.
    char key[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(key, sizeof key, typeKey, i);
        // Types, indexes and counts lie 10 apart, so swapped columns cannot pass. With base 0,
        // number 2 gets type 2, index 12 and count 22. The ranges stay separate as long as count
        // is at most 10.
        row.emplace_back(key, std::to_string(base + i));
        std::snprintf(key, sizeof key, idxKey, i);
        row.emplace_back(key, std::to_string(base + 10 + i));
        // Bans come as pairs without a count, so a null pattern leaves that column out.
        if (countKey == nullptr) continue;
        std::snprintf(key, sizeof key, countKey, i);
        row.emplace_back(key, std::to_string(base + 20 + i));
    }
}

// A quest has five rewards, and with base 0 their counts run from 21 to 25.
Columns questColumns(int idx) {
    Columns row{{"idx", std::to_string(idx)},
                {"title", R"("gq_title")"},
                {"desc", R"("gq_desc")"},
                {"count", "30"},
                {"grade", "2"}};
    addNumbered(row, "reward%d_type", "reward%d_idx", "reward%d_cnt", 5, 0);
    return row;
}

// The hit points are 64-bit because the loader test uses 5000000000, which does not fit in 32
// bits.
Columns raidLevelColumns(int idx, long long hp) {
    Columns row{
        {"idx", std::to_string(idx)}, {"price", "100"}, {"level", "40"}, {"e_level", "3"}, {"r_level", "5"},
        {"hp", std::to_string(hp)}};
    addNumbered(row, "r_type%d", "r_idx%d", "r_cnt%d", 2, 0);
    return row;
}

// The index alone does not identify a row: one index may appear once per rank type.
Columns raidRewardColumns(int idx, int rankType) {
    Columns row{
        {"idx", std::to_string(idx)}, {"rank_type", std::to_string(rankType)}, {"name", R"("rr_name")"}};
    addNumbered(row, "r_type%d", "r_idx%d", "r_cnt%d", 8, 0);
    return row;
}

// A boss is looked up by index and tile together. The index also ties it to the raid level whose
// hit points decide its form.
Columns bossColumns(int idx, int tile) {
    return {{"idx", std::to_string(idx)},
            {"tile", std::to_string(tile)},
            {"limit_type", "1"},
            {"limit_index", "2"},
            {"limit_count", "3"}};
}

// The base shifts the values, so successive refreshes can be told apart: base 50 gives types 51 to
// 53 and indexes 61 to 63.
Columns banColumns(int idx, int base) {
    Columns row{{"idx", std::to_string(idx)}};
    addNumbered(row, "ban_type%d", "ban_idx%d", nullptr, 3, base);
    return row;
}

// The passive_skill column is the key that GetGuildSkillInfo looks up.
Columns skillColumns(int kind) {
    return {{"passive_skill", std::to_string(kind)},
            {"name", R"("gs_name")"},
            {"desc", R"("gs_desc")"},
            {"condition", "2"},
            {"max_lv", "10"},
            {"value", "2.0"},
            {"value_add", "0.5"},
            {"price", "100"},
            {"price_add", "50"}};
}

TEST(GuildLoaderKit, EveryGuildTableFilesItsRow) {
    loader_kit::checkTable<InfoGuildExp>({"guild_exp",
                                          {{"level", "3"}, {"exp", "900"}},
                                          [](GameManager&) { return guild().GetGuildExpInfo(3); },
                                          [](const InfoGuildExp& exp) { EXPECT_EQ(exp.getExp(), 900); }});
    // A freshly loaded quest must start as not received, since that state is no column of the
    // table.
    loader_kit::checkTable<InfoGuildQuest>(
        {"guild_quest", questColumns(4), [](GameManager&) { return guild().GetGuildQuestInfo(4); },
         [](const InfoGuildQuest& quest) {
             EXPECT_EQ(quest.getTitleKey(), "gq_title");
             EXPECT_EQ(quest.getDescKey(), "gq_desc");
             EXPECT_EQ(quest.getCount(), 30);
             EXPECT_EQ(quest.getGrade(), 2);
             EXPECT_FALSE(quest.isReceived());
             EXPECT_EQ(quest.getRewardCounts(), (std::vector<int>{21, 22, 23, 24, 25}));
         }});
    loader_kit::checkTable<InfoGuildShopItem>(
        {"guild_shop",
         {{"idx", "5"}, {"p_count", "60"}, {"r_type", "1"}, {"r_idx", "2"}, {"r_cnt", "3"}},
         [](GameManager&) { return guild().GetGuildShopItemInfo(5); },
         [](const InfoGuildShopItem& item) {
             EXPECT_EQ(std::vector<int>({item.getPCount(), item.getRewardType(), item.getRewardIdx(),
                                         item.getRewardCount()}),
                       (std::vector<int>{60, 1, 2, 3}));
         }});
    loader_kit::checkTable<InfoGuildSkill>({"guild_skill", skillColumns(113),
                                            [](GameManager&) { return guild().GetGuildSkillInfo(113); },
                                            [](const InfoGuildSkill& skill) {
                                                EXPECT_EQ(skill.getCondition(), 2);
                                                EXPECT_EQ(skill.getMaxLevel(), 10);
                                                EXPECT_FLOAT_EQ(skill.getDataValue(), 2.0f);
                                                EXPECT_FLOAT_EQ(skill.getDataValueAdd(), 0.5f);
                                                EXPECT_EQ(skill.getDataPrice(), 100);
                                                EXPECT_EQ(skill.getDataPriceAdd(), 50);
                                            }});
    // The key is the pair of item type and item index; index 0 is a valid half of it.
    loader_kit::checkTable<InfoGuildInvestItem>(
        {"guild_invest",
         {{"item_type", "3"}, {"item_idx", "0"}, {"count", "1000"}, {"get_guildmoney", "10"}},
         [](GameManager&) { return guild().GetGuildInvestItemInfo(3, 0); },
         [](const InfoGuildInvestItem& item) {
             EXPECT_EQ(item.getCount(), 1000);
             EXPECT_EQ(item.getGuildMoney(), 10);
         }});
    // Reward getters count from 0 while columns count from 1, so position 1 reads r_type2, r_idx2
    // and r_cnt2. The rules mark the reward columns 1 to 2 as ones that may be null.
    loader_kit::checkTable<InfoGuildRaidLevel>(
        {"guild_raid_start", raidLevelColumns(6, 5000000000LL),
         [](GameManager&) { return guild().GetGuildRaidLevelInfo(6, false); },
         [](const InfoGuildRaidLevel& level) {
             EXPECT_EQ(level.getMaxHp(), 5000000000LL);
             EXPECT_EQ(level.getEvolutionLevel(), 3);
             EXPECT_EQ(level.getRewardType(1), 2);
             EXPECT_EQ(level.getRewardIndex(1), 12);
             EXPECT_EQ(level.getRewardCount(1), 22);
         },
         loader_kit::Rules().nullable("r_type%d", 1, 2).nullable("r_idx%d", 1, 2).nullable("r_cnt%d", 1, 2)});
    // The record type comes from the rankings. This table has no week or type column, so both must
    // read 0. Position 7 is the eighth reward, whose count is 20 + 8 = 28.
    loader_kit::checkTable<InfoRankReward>(
        {"guild_raid_reward", raidRewardColumns(7, 2),
         [](GameManager&) { return guild().GetGuildRaidRewardInfo(7, 2, false); },
         [](const InfoRankReward& reward) {
             EXPECT_EQ(reward.getNameKey(), "rr_name");
             EXPECT_EQ(reward.getWeekIdx(), 0);
             EXPECT_EQ(reward.getType(), 0);
             EXPECT_EQ(reward.getRewardCount(7), 28);
         },
         loader_kit::Rules().nullable("r_type%d", 1, 8).nullable("r_idx%d", 1, 8).nullable("r_cnt%d", 1, 8)});
    loader_kit::checkTable<InfoGuildRaidBoss>(
        {"guild_raid_boss", bossColumns(8, 12),
         [](GameManager&) { return guild().GetGuildRaidBossInfo(8, 12, false); },
         [](const InfoGuildRaidBoss& boss) {
             EXPECT_EQ(std::vector<int>({boss.getLimitType(), boss.getLimitIndex(), boss.getLimitCount()}),
                       (std::vector<int>{1, 2, 3}));
         }});
    loader_kit::checkTable<InfoGuildBan>({"guild_ban", banColumns(9, 0),
                                          [](GameManager&) { return guild().GetGuildBanInfo(9); },
                                          [](const InfoGuildBan& ban) {
                                              EXPECT_EQ(ban.getBanTypes(), (std::vector<int>{1, 2, 3}));
                                              EXPECT_EQ(ban.getBanIdxs(), (std::vector<int>{11, 12, 13}));
                                          }});
}

TEST(GuildSkillRules, ValueAndPriceByLevel) {
    InfoGuildSkill skill;
    // Arguments that matter below: start value 2.0 with 0.5 per level, start price 100 with 50 per
    // level.
    skill.setGuildSkillData(113, "n", "d", 0, 10, 2.0f, 0.5f, 100, 50);
    struct Case {
        int level;
        float value;
        int price;
    };
    // The value grows from level 2 on, the price from level 1 on. Level 3 gives 2.0 + 2 * 0.5 =
    // 3.0 and 100 + 3 * 50 = 250, while level 1 still has 2.0 but costs 150. A negative level
    // counts as 0.
    for (const Case& c : {Case{0, 2.0f, 100}, Case{1, 2.0f, 150}, Case{3, 3.0f, 250}, Case{-2, 2.0f, 100}}) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(skill.getValue(c.level), c.value);
        EXPECT_EQ(skill.getPrice(c.level), c.price);
    }
}

// Rewards and bans are read pair by pair, so of two faults the one of the lower number is named.
TEST(GuildRows, NumberedColumnsAreReadNumberByNumber) {
    // Each entry lists two faulty columns and then the one the error must name. The higher number
    // is listed first, so neither list order nor reading all types before all indexes would give
    // the expected name: reward1_cnt comes before reward2_type.
    loader_kit::expectFirstFaultNamed({
        {"guild_quest", questColumns(3), {"reward2_type", "reward1_cnt"}, "reward1_cnt"},
        {"guild_raid_start", raidLevelColumns(2, 5000), {"r_type2", "r_cnt1"}, "r_cnt1"},
        {"guild_raid_reward", raidRewardColumns(1, 2), {"r_type8", "r_idx7"}, "r_idx7"},
        {"guild_ban", banColumns(4, 10), {"ban_type3", "ban_idx2"}, "ban_idx2"},
    });
}

class GuildRowsTest : public ::testing::Test {
protected:
    // Resets before the test too, because loader tests outside this fixture use the same tables.
    void SetUp() override {
        loader_kit::reset();
        GameManager::getInstance().setTableVersion(loader_kit::kVersion);
    }
    // Runs even when an ASSERT leaves the test early. The phase callback must go, as one test's
    // callback refers to a local variable that no longer exists by now.
    void TearDown() override {
        guild().SetRaidPhase({});
        Language::SetTextTable(0, {});
        loader_kit::reset();
    }
    // The changes replace columns of the base row by name. Draining before the return lets the
    // test look up the record at once.
    static bool row(const char* table, bool update, const Columns& columns, const Columns& changes = {}) {
        const bool accepted = loader_kit::loadRow(table, update, rowJson(columns, changes));
        loader_kit::drain();
        return accepted;
    }
};

TEST_F(GuildRowsTest, RaidBossTakesItsSecondFormBelowHalfTheLevelsHpInThePhase) {
    // The text keys end in 12, the tile of the boss loaded below, not its index 1.
    Language::SetTextTable(
        0, {{"str_guild_raid_boss_after12", "Enraged"}, {"str_guild_raid_boss_before12", "Calm"}});
    ASSERT_TRUE(row("guild_raid_start", false, raidLevelColumns(1, 1000)));
    ASSERT_TRUE(row("guild_raid_boss", false, bossColumns(1, 12)));
    InfoGuildRaidBoss* boss = guild().GetGuildRaidBossInfo(1, 12, false);
    ASSERT_NE(boss, nullptr);
    bool phase = false;
    // The callback reads the variable when it is called, so the loop can switch the phase without
    // registering again.
    guild().SetRaidPhase([&phase] { return phase; });
    struct Case {
        bool phase;
        long long hp;
        int index;
        const char* name;
    };
    // The level has 1000 hit points, so the limit is 500: 499 takes the second form and exactly
    // 500 does not. Outside the phase even 10 stays in the first form. At 0 the boss is cleared
    // and, in the phase, keeps its second form.
    const Case cases[] = {{true, 499, 20002, "Enraged"},
                          {true, 500, 20001, "Calm"},
                          {false, 10, 20001, "Calm"},
                          {true, 0, 20002, "Enraged"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        phase = c.phase;
        boss->setHp(c.hp);
        EXPECT_EQ(boss->getBossIndex(), c.index);
        EXPECT_EQ(boss->getName(), c.name);
        EXPECT_EQ(boss->isClear(), c.hp == 0);
    }
}

TEST_F(GuildRowsTest, RaidBossOfAnUnknownLevelUsesTheLastLevel) {
    ASSERT_TRUE(row("guild_raid_start", false, raidLevelColumns(1, 100)));
    ASSERT_TRUE(row("guild_raid_start", false, raidLevelColumns(10, 1000)));
    // No level 99 exists, so the boss is measured against the last level loaded.
    ASSERT_TRUE(row("guild_raid_boss", false, bossColumns(99, 1)));
    guild().SetRaidPhase([] { return true; });
    InfoGuildRaidBoss* boss = guild().GetGuildRaidBossInfo(99, 1, false);
    // Half of the last level's 1000 is 500, so 499 is below it. Against the first level, with 100,
    // the limit would be 50 and the first form would result, so the value tells the two apart.
    boss->setHp(499);
    EXPECT_EQ(boss->getBossIndex(), 20002);
    EXPECT_EQ(guild().GetGuildRaidLevelInfo(99, true)->getIdx(), 10);
    EXPECT_EQ(guild().GetGuildRaidLevelInfo(99, false), nullptr);
    // The boss lookup has the same fallback: an unknown pair gives the last boss row.
    EXPECT_EQ(guild().GetGuildRaidBossInfo(5, 5, true), boss);
}

TEST_F(GuildRowsTest, QuestLeavesOutEmptyRewardsAndARefreshKeepsTheGuildsState) {
    // An index of -1 marks reward 2 as empty. It is dropped as a whole, and the later rewards move
    // up, so a position in the list is not the number of the column.
    ASSERT_TRUE(row("guild_quest", false, questColumns(1), {{"reward2_idx", "-1"}}));
    InfoGuildQuest* quest = guild().GetGuildQuestInfo(1);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->getRewardIdxs(), (std::vector<int>{11, 13, 14, 15}));
    // Progress and the received mark belong to the guild, not to the table, so they must survive
    // the refresh.
    quest->addCount(12);
    quest->setReceived(true);
    // The refresh lowers the goal from 30 to 12, which the progress of 12 now meets. It also
    // brings reward 2 back: five entries, not nine, show that the reward lists are rebuilt and not
    // extended.
    ASSERT_TRUE(row("guild_quest", true, questColumns(1), {{"count", "12"}}));
    EXPECT_EQ(guild().GetGuildQuestInfo().size(), 1u);
    EXPECT_EQ(quest->getRewardIdxs().size(), 5u);
    EXPECT_TRUE(quest->isMaxQuestCount());
    EXPECT_TRUE(quest->isReceived());
}

TEST_F(GuildRowsTest, RefreshOfBansLeavesExactlyTheRowsThreePairs) {
    ASSERT_TRUE(row("guild_ban", false, banColumns(1, 0)));
    InfoGuildBan* ban = guild().GetGuildBanInfo(1);
    ASSERT_TRUE(row("guild_ban", true, banColumns(1, 50)));
    // Two refreshes in a row show that nothing piles up: the pairs of base 50 are gone and those
    // of base 60 remain, in a record that keeps its address.
    ASSERT_TRUE(row("guild_ban", true, banColumns(1, 60)));
    EXPECT_EQ(guild().GetGuildBanInfo(1), ban);
    EXPECT_EQ(ban->getBanTypes(), (std::vector<int>{61, 62, 63}));
    EXPECT_EQ(ban->getBanIdxs(), (std::vector<int>{71, 72, 73}));
}

TEST_F(GuildRowsTest, RaidRewardsListByIndexAndFallBackToTheLast) {
    ASSERT_TRUE(row("guild_raid_reward", false, raidRewardColumns(1, 1)));
    // A null count is accepted and reads as 0 at position 7, the eighth reward.
    ASSERT_TRUE(row("guild_raid_reward", false, raidRewardColumns(1, 2), {{"r_cnt8", "null"}}));
    ASSERT_TRUE(row("guild_raid_reward", false, raidRewardColumns(2, 1)));
    // The lookup by index alone collects both rank types of index 1 and leaves index 2 out.
    EXPECT_EQ(guild().GetGuildRaidRewardInfo(1).size(), 2u);
    EXPECT_EQ(guild().GetGuildRaidRewardInfo(1, 2, false)->getRewardCount(7), 0);
    // Neither the index nor the rank type 3 exists, so the fallback gives the row loaded last,
    // index 2 with rank type 1.
    EXPECT_EQ(guild().GetGuildRaidRewardInfo(3, 3, true), guild().GetGuildRaidRewardInfo(2, 1, false));
    EXPECT_EQ(guild().GetGuildRaidRewardInfo(3, 3, false), nullptr);
}

TEST_F(GuildRowsTest, ResetEmptiesEveryGuildTable) {
    // Each of the nine tables gets a row, so that the empty lists below are the work of the reset.
    ASSERT_TRUE(row("guild_exp", false, {{"level", "1"}, {"exp", "0"}}));
    ASSERT_TRUE(row("guild_quest", false, questColumns(1)));
    ASSERT_TRUE(row("guild_skill", false, skillColumns(1)));
    ASSERT_TRUE(row("guild_invest", false,
                    {{"item_type", "3"}, {"item_idx", "0"}, {"count", "1"}, {"get_guildmoney", "1"}}));
    ASSERT_TRUE(row("guild_raid_start", false, raidLevelColumns(1, 1)));
    ASSERT_TRUE(row("guild_raid_reward", false, raidRewardColumns(1, 1)));
    ASSERT_TRUE(row("guild_raid_boss", false, bossColumns(1, 1)));
    ASSERT_TRUE(row("guild_ban", false, banColumns(1, 0)));
    ASSERT_TRUE(row("guild_shop", false,
                    {{"idx", "5"}, {"p_count", "60"}, {"r_type", "1"}, {"r_idx", "2"}, {"r_cnt", "3"}}));
    loader_kit::reset();
    EXPECT_TRUE(guild().GetGuildExpInfo().empty());
    EXPECT_TRUE(guild().GetGuildQuestInfo().empty());
    EXPECT_TRUE(guild().GetGuildShopItemInfo().empty());
    EXPECT_TRUE(guild().GetGuildSkillInfo().empty());
    EXPECT_TRUE(guild().GetGuildInvestItemInfo().empty());
    EXPECT_TRUE(guild().GetGuildRaidLevelInfo().empty());
    EXPECT_TRUE(guild().GetGuildRaidRewardInfo().empty());
    EXPECT_TRUE(guild().GetGuildRaidBossInfo().empty());
    EXPECT_TRUE(guild().GetGuildBanInfo().empty());
    // Asked with the fallback on, so a single leftover level would be returned here.
    EXPECT_EQ(guild().GetGuildRaidLevelInfo(1, true), nullptr);
}

TEST(GuildRewardIcon, PointsHaveTheirIconAndEveryOtherTypeTheExpIcon) {
    struct Case {
        int type;
        bool small;
        const char* path;
    };
    // Type 2 is the guild point. Types 1 and 3 share the exp icon, so an unknown type still gets a
    // path instead of an empty one. The small form adds "_s" before the extension.
    for (const Case& c :
         {Case{2, true, "res/ui/guild/guild_point_s.png"}, Case{2, false, "res/ui/guild/guild_point.png"},
          Case{1, true, "res/ui/guild/guild_exp_s.png"}, Case{3, false, "res/ui/guild/guild_exp.png"}}) {
        EXPECT_EQ(GuildTables::GetGuildRewardIconPath(c.type, c.small), c.path);
    }
}

}  // namespace
