#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/event_battles/event_battle_rows.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/event_battles/info_event_ancient_boss_rank.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

namespace battle_rows = event_battle_rows;

EventBattleTables& ancientTables() { return GameManager::getInstance().eventBattles(); }

class AncientBossTablesTest : public loader_kit::TableTest {
protected:
    AncientBossTablesTest() : TableTest("event_ancient_boss") {}

    EventBattleTables& tables = ancientTables();
};

TEST_F(AncientBossTablesTest, LoaderKits) {
    loader_kit::checkTable<InfoEventAncientBoss>({
        "event_ancient_boss",
        battle_rows::ancientBoss(12),
        [](GameManager&) { return ancientTables().GetInfoEventAncientBoss(12); },
        [](const InfoEventAncientBoss& r) {
            EXPECT_EQ((std::vector<int>{r.getDLevel(), r.getObjNum(), r.getM1(), r.getBLevel(), r.getELevel(),
                                        r.getRLevel(), r.getRewardType(), r.getRewardIdx(),
                                        r.getRewardCount(), r.getTimeLimit()}),
                      (std::vector<int>{12, 7, 3001, 45, 5, 3, 2, 0, 500, 180}));
        },
    });
    loader_kit::checkTable<InfoEventAncientBossRank>({
        "event_ancient_boss_rank",
        battle_rows::rankTier(3),
        [](GameManager&) { return ancientTables().GetInfoEventAncientBossRank(3); },
        [](const InfoEventAncientBossRank& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getRankMin(), r.getRankMax()}),
                      (std::vector<int>{3, 4, 10}));
            for (int n = 1; n <= 5; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ((std::vector<int>{r.getRewardType(n), r.getRewardIdx(n), r.getRewardCount(n)}),
                          (std::vector<int>{10 + n, 100 + n, 1000 + n}));
            }
        },
    });
}

TEST_F(AncientBossTablesTest, ARankRowWithoutAMiddleRewardAddsNothing) {
    ASSERT_TRUE(loadPass("event_ancient_boss_rank", true, battle_rows::file({battle_rows::rankTier(1)})));
    loader_test::Columns lacking = battle_rows::rankTier(2);
    std::erase_if(lacking, [](const auto& column) { return column.first == "reward_idx3"; });
    EXPECT_FALSE(loadPass("event_ancient_boss_rank", true, battle_rows::file({lacking})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[reward_idx3] is Not Found, version 9300");
    EXPECT_EQ(tables.GetInfoEventAncientBossRank().size(), 1u);
    EXPECT_EQ(tables.GetInfoEventAncientBossRank(2), nullptr);
}

TEST_F(AncientBossTablesTest, TheHighestLevelIsTheLargestDungeonLevelInAnyOrder) {
    EXPECT_EQ(tables.GetInfoEventAnicentBossMaxLevel(), 0);
    ASSERT_TRUE(pass(true, battle_rows::file({battle_rows::ancientBoss(2), battle_rows::ancientBoss(9), battle_rows::ancientBoss(4)})));
    EXPECT_EQ(tables.GetInfoEventAnicentBossMaxLevel(), 9);
    EXPECT_EQ(tables.GetInfoEventAncientBoss(4)->getDLevel(), 4);
    EXPECT_EQ(tables.GetInfoEventAncientBoss(5), nullptr);

    // A refresh of the same levels adds none.
    InfoEventAncientBoss* top = tables.GetInfoEventAncientBoss(9);
    loader_test::Columns longer = battle_rows::ancientBoss(9);
    longer.back().second = "240";
    ASSERT_TRUE(pass(false, battle_rows::file({battle_rows::ancientBoss(2), longer})));
    EXPECT_EQ(tables.GetInfoEventAncientBoss().size(), 3u);
    EXPECT_EQ(tables.GetInfoEventAncientBoss(9), top);
    EXPECT_EQ(top->getTimeLimit(), 240);
}

}  // namespace
