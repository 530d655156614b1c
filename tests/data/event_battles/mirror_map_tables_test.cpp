/*
 * Tests the two event_mirror_map tables: tiles, found by x and y, and rewards, kept in one list
 * per difficulty. Single rows and whole files go through the loader, and the records are read back
 * through EventBattleTables. Two rules run through the tests: a refresh rewrites the existing
 * record, so pointers and player flags survive it, and a reward level without a list of its own
 * goes to the last list, both when loading and when looking up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/event_battles/event_battle_rows.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/event_battles/info_mirror_map_reward.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

namespace battle_rows = event_battle_rows;

EventBattleTables& mirrorTables() { return GameManager::getInstance().eventBattles(); }

class MirrorMapTablesTest : public loader_kit::TableTest {
protected:
    MirrorMapTablesTest() : TableTest("event_mirror_map") {}

    // The third column of the built row is the point value, so it is replaced by position. The row
    // goes to loadRow with a table name, because the fixture's own load targets event_mirror_map.
    bool loadReward(int level, int idx, int point) {
        loader_test::Columns row = battle_rows::mirrorReward(level, idx);
        row[2].second = std::to_string(point);
        return loader_kit::loadRow("event_mirror_map_reward", false, loader_test::rowJson(row, {}));
    }

    // The points of the rewards in one difficulty's list, in file order.
    std::vector<int> rewardPoints(MIRROR_LEVEL level) const {
        std::vector<int> points;
        for (const InfoMirrorMapReward* reward : tables.GetInfoMirrorMapReward(level).records())
            points.push_back(reward->getPoint());
        return points;
    }

    EventBattleTables& tables = mirrorTables();
};

TEST_F(MirrorMapTablesTest, LoaderKits) {
    loader_kit::checkTable<InfoMirrorMap>({
        "event_mirror_map",
        battle_rows::mirrorTile(3, 4),
        [](GameManager&) { return mirrorTables().GetInfoMirrorMap(3, 4); },
        [](const InfoMirrorMap& r) {
            EXPECT_EQ((std::vector<int>{r.getX(), r.getY(), r.getObjNum(), r.getTileNum(), r.getFType(),
                                        r.getFIdx(), r.getWaveIdx(), r.getWaveIdx2()}),
                      (std::vector<int>{3, 4, 31, 32, 1, 33, 34, 35}));
            EXPECT_EQ(r.getName(), "mirror_tile_1");
            EXPECT_TRUE(r.getBestReward());
            // Each difficulty has its own three columns. The column names count from 1 and the
            // difficulties from 0; difficulty 0 must read 11, 21 and 31.
            for (int level = 0; level < kMirrorLevels; ++level) {
                SCOPED_TRACE(level);
                const auto difficulty = static_cast<MIRROR_LEVEL>(level);
                EXPECT_EQ((std::vector<int>{r.getLevel(difficulty), r.getELevel(difficulty),
                                            r.getRLevel(difficulty)}),
                          (std::vector<int>{11 + level, 21 + level, 31 + level}));
            }
            for (int n = 1; n <= 12; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ((std::vector<int>{r.getDropType(n), r.getDropIdx(n), r.getDropCount(n)}),
                          (std::vector<int>{10 + n, 100 + n, 1000 + n}));
            }
            for (int n = 1; n <= 8; ++n) EXPECT_EQ(r.getMonster(n), 2400 + n) << n;
        },
        loader_kit::Rules()
            .nullable({"f_type", "f_idx", "wave_idx_1", "wave_idx_2", "best_reward"})
            .nullable("level_%d", 1, 4)
            .nullable("e_level_%d", 1, 4)
            .nullable("r_level_%d", 1, 4)
            .nullable("d_type%d", 1, 12)
            .nullable("d_idx%d", 1, 12)
            .nullable("d_cnt%d", 1, 12)
            .nullable("m%d", 1, 8),
    });
    loader_kit::checkTable<InfoMirrorMapReward>({
        "event_mirror_map_reward",
        battle_rows::mirrorReward(1, 6),
        [](GameManager&) { return mirrorTables().GetInfoMirrorMapReward(MIRROR_LEVEL_1, 6); },
        [](const InfoMirrorMapReward& r) {
            EXPECT_EQ(r.getIdx(), 6);
            EXPECT_EQ(r.getPoint(), 5);
            for (int n = 1; n <= 3; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ((std::vector<int>{r.getRewardType(n), r.getRewardIdx(n), r.getRewardCount(n)}),
                          (std::vector<int>{10 + n, 100 + n, 1000 + n}));
            }
        },
        loader_kit::Rules()
            .nullable("reward_type%d", 1, 3)
            .nullable("reward_idx%d", 1, 3)
            .nullable("reward_count%d", 1, 3),
    });
}

TEST_F(MirrorMapTablesTest, NullableColumnsReadZeroButMustBePresent) {
    // A null d_type5 reads 0 while d_idx5 of the same drop keeps its 105. best_reward is true for
    // 2 and false for 0, so the flag does not depend on the value being exactly 1.
    ASSERT_TRUE(load(
        false, loader_test::rowJson(battle_rows::mirrorTile(1, 1), {{"d_type5", "null"}, {"best_reward", "2"}})));
    const InfoMirrorMap* tile = tables.GetInfoMirrorMap(1, 1);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getDropType(5), 0);
    EXPECT_EQ(tile->getDropIdx(5), 105);
    EXPECT_TRUE(tile->getBestReward());

    ASSERT_TRUE(load(false, loader_test::rowJson(battle_rows::mirrorTile(1, 2), {{"best_reward", "0"}})));
    EXPECT_FALSE(tables.GetInfoMirrorMap(1, 2)->getBestReward());

    loader_test::Columns lacking = battle_rows::mirrorTile(1, 3);
    // Taking the pair out differs from setting it to null: the absent column makes the load fail,
    // and no record is kept for the tile.
    std::erase_if(lacking, [](const auto& column) { return column.first == "d_type5"; });
    EXPECT_FALSE(load(false, loader_test::rowJson(lacking, {})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[d_type5] is Not Found, version 9300");
    EXPECT_EQ(tables.GetInfoMirrorMap(1, 3), nullptr);
}

TEST_F(MirrorMapTablesTest, ARefreshKeepsEveryDifficultysFlags) {
    ASSERT_TRUE(pass(true, battle_rows::file({battle_rows::mirrorTile(0, 0), battle_rows::mirrorTile(0, 1)})));
    InfoMirrorMap* tile = tables.GetInfoMirrorMap(0, 1);
    ASSERT_NE(tile, nullptr);
    // Three kinds of flag are set on three difficulties, so a flag stored under the wrong kind or
    // difficulty would show.
    tile->setCleared(MIRROR_LEVEL_0, true);
    tile->setOpened(MIRROR_LEVEL_2, true);
    tile->setBesideCleared(MIRROR_LEVEL_3, true);
    // A difficulty outside 0 to 3 writes nothing.
    tile->setCleared(static_cast<MIRROR_LEVEL>(4), true);

    loader_test::Columns renamed = battle_rows::mirrorTile(0, 1);
    // The third column is the name. Values are JSON text, so a string has to bring its own quotes.
    renamed[2].second = "\"mirror_tile_2\"";
    // The tiles come in the opposite order, so they must be matched by x and y and not by
    // position.
    ASSERT_TRUE(pass(false, battle_rows::file({renamed, battle_rows::mirrorTile(0, 0)})));
    EXPECT_EQ(tables.GetInfoMirrorMap().size(), 2u);
    EXPECT_EQ(tables.GetInfoMirrorMap(0, 1), tile);
    EXPECT_EQ(tile->getName(), "mirror_tile_2");
    const std::vector<bool> flags = {
        tile->getCleared(MIRROR_LEVEL_0),    tile->getCleared(MIRROR_LEVEL_1),
        tile->getOpened(MIRROR_LEVEL_2),     tile->getOpened(MIRROR_LEVEL_0),
        tile->getBesideCleared(MIRROR_LEVEL_3), tile->getCleared(static_cast<MIRROR_LEVEL>(4))};
    // Flags that were set alternate with flags that were not. The last entry asks for difficulty
    // 4, which reads false even after the attempt to set it.
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(MirrorMapTablesTest, ARewardFilesIntoTheListOfItsLevelAndLevelsPastTwoIntoTheLast) {
    struct Case {
        int level;
        int idx;
        int point;
    };
    // Levels 0, 1 and 2 each have a list. Levels 3, 7 and -1 share the last one, which ends up as
    // 13, 17 and 19 in load order. The final row adds a second reward to the first list.
    const Case rewards[] = {{0, 1, 10}, {1, 1, 11},  {2, 1, 12}, {3, 1, 13},
                            {7, 2, 17}, {-1, 3, 19}, {0, 2, 20}};
    for (const Case& c : rewards) ASSERT_TRUE(loadReward(c.level, c.idx, c.point)) << c.level;

    EXPECT_EQ(rewardPoints(MIRROR_LEVEL_0), (std::vector<int>{10, 20}));
    EXPECT_EQ(rewardPoints(MIRROR_LEVEL_1), (std::vector<int>{11}));
    EXPECT_EQ(rewardPoints(MIRROR_LEVEL_2), (std::vector<int>{12}));
    EXPECT_EQ(rewardPoints(MIRROR_LEVEL_3), (std::vector<int>{13, 17, 19}));
    // The addresses are equal, so the lookup sends level 5 to the very list that serves
    // MIRROR_LEVEL_3, not to a copy.
    EXPECT_EQ(&tables.GetInfoMirrorMapReward(static_cast<MIRROR_LEVEL>(5)),
              &tables.GetInfoMirrorMapReward(MIRROR_LEVEL_3));

    // The same index once per difficulty, each found in its own list only.
    EXPECT_EQ(tables.GetInfoMirrorMapReward(MIRROR_LEVEL_1, 1)->getPoint(), 11);
    EXPECT_EQ(tables.GetInfoMirrorMapReward(static_cast<MIRROR_LEVEL>(7), 2)->getPoint(), 17);
    // Index 2 exists at levels 0 and 7, but the search stays within the list it was asked for.
    EXPECT_EQ(tables.GetInfoMirrorMapReward(MIRROR_LEVEL_1, 2), nullptr);

    // A refresh finds the reward in the list of its level.
    InfoMirrorMapReward* reward = tables.GetInfoMirrorMapReward(MIRROR_LEVEL_3, 2);
    // The row still says level 7, so the refresh has to map the level to the last list before it
    // searches. The point then changes from 17 to 27 in the middle of the list, with no second
    // record added.
    loader_test::Columns more = battle_rows::mirrorReward(7, 2);
    more[2].second = "27";
    ASSERT_TRUE(loadPass("event_mirror_map_reward", false, battle_rows::file({more})));
    EXPECT_EQ(rewardPoints(MIRROR_LEVEL_3), (std::vector<int>{13, 27, 19}));
    EXPECT_EQ(tables.GetInfoMirrorMapReward(MIRROR_LEVEL_3, 2), reward);
}

}  // namespace
