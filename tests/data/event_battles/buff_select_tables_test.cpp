#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/event_battles/event_battle_rows.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_buff_select.h"
#include "data/event_battles/info_buff_select_pattern.h"
#include "data/event_battles/info_buff_select_reward.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

namespace battle_rows = event_battle_rows;

EventBattleTables& buffTables() { return GameManager::getInstance().eventBattles(); }

class BuffSelectTablesTest : public loader_kit::TableTest {
protected:
    BuffSelectTablesTest() : TableTest("event_select_buff_pattern") {}

    // (wave, number, position) of every spawn in file order.
    static std::vector<std::vector<int>> spawns() {
        std::vector<std::vector<int>> all;
        for (const InfoBuffSelectPattern* spawn : buffTables().GetInfoBuffSelectPattern().records())
            all.push_back({spawn->getWaveIdx(), spawn->getNum(), spawn->getPos()});
        return all;
    }

    EventBattleTables& tables = buffTables();
};

TEST_F(BuffSelectTablesTest, LoaderKits) {
    loader_kit::checkTable<InfoBuffSelect>({
        "event_select_buff",
        battle_rows::buffSelect(3),
        [](GameManager&) { return buffTables().GetInfoBuffSelect(3); },
        [](const InfoBuffSelect& r) {
            EXPECT_EQ((std::vector<int>{r.getWaveIdx(), r.getLv(), r.getELv(), r.getRLv(), r.getMonM1(),
                                        r.getMonM2(), r.getMonM3(), r.getMonM4(), r.getMonM5(),
                                        r.getRewardType(), r.getRewardIdx(), r.getRewardCount()}),
                      (std::vector<int>{3, 30, 4, 2, 2101, 2102, 2103, 2104, 2105, 4, 501, 3}));
            // No column fills the pattern number.
            EXPECT_EQ(r.getMonPtn(), 0);
        },
    });
    loader_kit::checkTable<InfoBuffSelectPattern>({
        "event_select_buff_pattern",
        battle_rows::buffSelectPattern(2, 7),
        [](GameManager&) { return buffTables().GetInfoBuffSelectPattern(2, 1); },
        [](const InfoBuffSelectPattern& r) {
            EXPECT_EQ((std::vector<int>{r.getWaveIdx(), r.getNum(), r.getPos(), r.getMon()}),
                      (std::vector<int>{2, 1, 7, 3}));
            EXPECT_FLOAT_EQ(r.getTime(), 1.5f);
        },
    });
    loader_kit::checkTable<InfoBuffSelectReward>({
        "event_select_buff_rank_reward",
        battle_rows::buffSelectReward(4),
        [](GameManager&) { return buffTables().GetInfoBuffSelectReward(4); },
        [](const InfoBuffSelectReward& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getRankMin(), r.getRankMax()}),
                      (std::vector<int>{4, 4, 10}));
            EXPECT_EQ(r.getName(), "Top 10");
            // Reward n lands in entry n - 1, each column in its own array.
            for (int n = 1; n <= 5; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ((std::vector<int>{r.getRewardType(n), r.getRewardIdx(n), r.getRewardCount(n)}),
                          (std::vector<int>{10 + n, 100 + n, 1000 + n}));
            }
            EXPECT_EQ(r.getRewardCount(6), 0);
        },
    });
}

TEST_F(BuffSelectTablesTest, PatternRowsAreNumberedWithinTheirWaveAndARefreshRewritesThemInPlace) {
    const std::string file = battle_rows::file({battle_rows::buffSelectPattern(1, 11), battle_rows::buffSelectPattern(1, 12),
                                         battle_rows::buffSelectPattern(1, 13), battle_rows::buffSelectPattern(2, 21),
                                         battle_rows::buffSelectPattern(2, 22)});
    ASSERT_TRUE(pass(true, file)) << manager.getLoadErrorMessage();
    const std::vector<std::vector<int>> numbered = {
        {1, 1, 11}, {1, 2, 12}, {1, 3, 13}, {2, 1, 21}, {2, 2, 22}};
    EXPECT_EQ(spawns(), numbered);
    const std::vector<InfoBuffSelectPattern*> records = tables.GetInfoBuffSelectPattern().records();

    // Every refresh counts afresh, so the same file lands on the same records.
    ASSERT_TRUE(pass(false, file));
    ASSERT_TRUE(pass(false, battle_rows::file({battle_rows::buffSelectPattern(1, 11), battle_rows::buffSelectPattern(1, 42)})));
    EXPECT_EQ(tables.GetInfoBuffSelectPattern().records(), records);
    EXPECT_EQ(tables.GetInfoBuffSelectPattern(1, 2)->getPos(), 42);
    EXPECT_EQ(tables.GetInfoBuffSelectPattern(1, 3)->getPos(), 13);

    const std::vector<InfoBuffSelectPattern*> wave2 = tables.GetInfoBuffSelectPattern(2);
    EXPECT_EQ(wave2, (std::vector<InfoBuffSelectPattern*>{records[3], records[4]}));
    EXPECT_TRUE(tables.GetInfoBuffSelectPattern(3).empty());
    EXPECT_EQ(tables.GetInfoBuffSelectPattern(2, 3), nullptr);
}

TEST_F(BuffSelectTablesTest, AFailedPatternRowCountsNothing) {
    loader_test::Columns broken = battle_rows::buffSelectPattern(1, 12);
    broken.pop_back();
    ASSERT_FALSE(pass(true, battle_rows::file({battle_rows::buffSelectPattern(1, 11), broken})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[time] is Not Found, version 9300");
    EXPECT_EQ(spawns(), (std::vector<std::vector<int>>{{1, 1, 11}}));
}

TEST_F(BuffSelectTablesTest, WavesAndTiersAreFoundByTheirKeysAndRewrittenOnRefresh) {
    ASSERT_TRUE(loadPass("event_select_buff", true, battle_rows::file({battle_rows::buffSelect(1), battle_rows::buffSelect(2)})));
    ASSERT_TRUE(loadPass("event_select_buff_rank_reward", true,
                         battle_rows::file({battle_rows::buffSelectReward(1), battle_rows::buffSelectReward(2)})));
    InfoBuffSelect* wave = tables.GetInfoBuffSelect(2);
    InfoBuffSelectReward* tier = tables.GetInfoBuffSelectReward(1);
    ASSERT_NE(wave, nullptr);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tables.GetInfoBuffSelect(5), nullptr);
    EXPECT_EQ(tables.GetInfoBuffSelectReward(5), nullptr);

    loader_test::Columns stronger = battle_rows::buffSelect(2);
    stronger[1].second = "31";
    ASSERT_TRUE(loadPass("event_select_buff", false, battle_rows::file({stronger, battle_rows::buffSelect(3)})));
    loader_test::Columns renamed = battle_rows::buffSelectReward(1);
    renamed.back().second = "\"Top 1\"";
    ASSERT_TRUE(loadPass("event_select_buff_rank_reward", false, battle_rows::file({renamed})));
    EXPECT_EQ(tables.GetInfoBuffSelect().size(), 3u);
    EXPECT_EQ(tables.GetInfoBuffSelect(2), wave);
    EXPECT_EQ(wave->getLv(), 31);
    EXPECT_EQ(tables.GetInfoBuffSelectReward().size(), 2u);
    EXPECT_EQ(tables.GetInfoBuffSelectReward(1), tier);
    EXPECT_EQ(tier->getName(), "Top 1");
}

}  // namespace
