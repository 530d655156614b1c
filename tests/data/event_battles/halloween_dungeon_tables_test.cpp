#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/event_battles/event_battle_rows.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

namespace battle_rows = event_battle_rows;

EventBattleTables& halloweenTables() { return GameManager::getInstance().eventBattles(); }

class HalloweenDungeonTablesTest : public loader_kit::TableTest {
protected:
    HalloweenDungeonTablesTest() : TableTest("event_halloween_dungeon") {}

    EventBattleTables& tables = halloweenTables();
};

TEST_F(HalloweenDungeonTablesTest, LoaderKits) {
    loader_kit::checkTable<InfoHalloweenDungeon>({
        "event_halloween_dungeon",
        battle_rows::halloweenWave(2, 4),
        [](GameManager&) { return halloweenTables().GetInfoHalloweenDungeon(2, 4); },
        [](const InfoHalloweenDungeon& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getWave(), r.getPoint(), r.getObjNum(), r.getTileNum(),
                                        r.getWaveIdx(), r.getFType(), r.getFIdx(), r.getLevel(),
                                        r.getELevel(), r.getRLevel(), r.getHpBoost()}),
                      (std::vector<int>{2, 4, 15, 21, 22, 1, 8, 23, 50, 7, 2, 25}));
            for (int n = 1; n <= 10; ++n) EXPECT_EQ(r.getMonster(n), 2300 + n) << n;
        },
    });
    loader_kit::checkTable<InfoHalloweenDungeonReward>({
        "event_halloween_dungeon_reward",
        battle_rows::halloweenReward(5),
        [](GameManager&) { return halloweenTables().GetInfoHalloweenDungeonReward(5); },
        [](const InfoHalloweenDungeonReward& r) {
            EXPECT_EQ(r.getPoint(), 300);
            for (int n = 1; n <= 3; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(r.getRewardType(n), 10 + n);
                EXPECT_EQ(r.getRewardIdx(n), 100 + n);
                EXPECT_EQ(r.getRewardCount(n), static_cast<unsigned int>(1000 + n));
            }
        },
    });
}

TEST_F(HalloweenDungeonTablesTest, TheLastWaveIsTheHighestWaveOfTheDungeon) {
    ASSERT_TRUE(pass(
        true, battle_rows::file({battle_rows::halloweenWave(1, 1), battle_rows::halloweenWave(1, 3), battle_rows::halloweenWave(2, 9),
                          battle_rows::halloweenWave(1, 2), battle_rows::halloweenWave(3, 0)})));
    struct Case {
        int dungeon;
        int lastWave;
        int waves;
    };
    for (const Case& c : {Case{1, 3, 3}, Case{2, 9, 1}, Case{3, 0, 1}, Case{4, 0, 0}}) {
        SCOPED_TRACE(c.dungeon);
        EXPECT_EQ(tables.GetHalloweenDungeonLastWave(c.dungeon), c.lastWave);
        EXPECT_EQ(tables.GetVecInfoHalloweenDungeon(c.dungeon).size(), static_cast<std::size_t>(c.waves));
        InfoHalloweenDungeon* last = tables.GetLastWaveOfHalloweenDungeon(c.dungeon);
        if (c.lastWave == 0) {
            EXPECT_EQ(last, nullptr);
        } else {
            EXPECT_EQ(last, tables.GetInfoHalloweenDungeon(c.dungeon, c.lastWave));
        }
    }
}

TEST_F(HalloweenDungeonTablesTest, TwoWavesOfTheSameNumberLeaveTheFirstAsTheLast) {
    loader_test::Columns second = battle_rows::halloweenWave(1, 3);
    second[2].second = "99";
    ASSERT_TRUE(pass(true, battle_rows::file({battle_rows::halloweenWave(1, 3), second})));
    ASSERT_NE(tables.GetLastWaveOfHalloweenDungeon(1), nullptr);
    EXPECT_EQ(tables.GetLastWaveOfHalloweenDungeon(1)->getPoint(), 15);
}

TEST_F(HalloweenDungeonTablesTest, ARefreshRewritesAWaveByDungeonAndWave) {
    ASSERT_TRUE(pass(true, battle_rows::file({battle_rows::halloweenWave(1, 1), battle_rows::halloweenWave(2, 1)})));
    InfoHalloweenDungeon* wave = tables.GetInfoHalloweenDungeon(2, 1);
    loader_test::Columns harder = battle_rows::halloweenWave(2, 1);
    harder[11].second = "80";
    ASSERT_TRUE(pass(false, battle_rows::file({harder, battle_rows::halloweenWave(2, 2)})));
    EXPECT_EQ(tables.GetVecInfoHalloweenDungeon(2).size(), 2u);
    EXPECT_EQ(tables.GetInfoHalloweenDungeon(2, 1), wave);
    EXPECT_EQ(wave->getHpBoost(), 80);
    EXPECT_EQ(tables.GetInfoHalloweenDungeon(1, 1)->getHpBoost(), 25);
}

TEST_F(HalloweenDungeonTablesTest, RewardCountsAreUnsigned) {
    ASSERT_TRUE(loadPass("event_halloween_dungeon_reward", true,
                         battle_rows::file({battle_rows::halloweenReward(1), battle_rows::halloweenReward(2)})));
    loader_test::Columns negative = battle_rows::halloweenReward(3);
    for (auto& [name, value] : negative) {
        if (name == "reward2_count") value = "-1";
    }
    EXPECT_FALSE(loadPass("event_halloween_dungeon_reward", true, battle_rows::file({negative})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[1][reward2_count] is Not Uint, version 9300");
    EXPECT_EQ(tables.GetInfoHalloweenDungeonReward(3), nullptr);

    // The whole table is a copy of the list, in file order.
    const std::vector<InfoHalloweenDungeonReward*> all = tables.GetInfoHalloweenDungeonReward();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], tables.GetInfoHalloweenDungeonReward(1));
    EXPECT_EQ(all[1], tables.GetInfoHalloweenDungeonReward(2));
}

}  // namespace
