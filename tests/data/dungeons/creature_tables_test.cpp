/*
 * Checks loading and lookup for the tables dungeon_monster, zuvuvor_dungeon and
 * zuvuvor_summon_probability. The first test hands loader_kit::checkTable a table name, a sample
 * row from dungeon_rows, a lookup and expectations on the record found. The fixture tests load
 * rows themselves and then ask DungeonTables what it holds, passing true for a first pass and
 * false for a refresh over existing rows. Expected numbers follow from the formulas in
 * dungeon_rows, so a change to a builder there must be matched here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/dungeons/dungeon_rows.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::rowJson;

DungeonTables& creatureFamily() { return GameManager::getInstance().dungeons(); }

TEST(CreatureLoaderKitTest, ParkStageCreatureStageAndBoxRate) {
    loader_kit::checkTable<InfoZuvuvorPark>(
        {"dungeon_monster", dungeon_rows::parkColumns(3),
         [](GameManager&) {
             // Searches the list by idx because GetInfoZuvuvorPark answers an index beyond the
             // table with the last stage, which would hide a row filed under a wrong index.
             return creatureFamily().parkList.find([](const InfoZuvuvorPark& s) { return s.getIdx() == 3; });
         },
         [](const InfoZuvuvorPark& stage) {
             EXPECT_EQ(stage.getLevel(), 35);
             EXPECT_EQ(stage.getEvolutionLevel(), 4);
             EXPECT_EQ(stage.getReinforceLevel(), 5);
             EXPECT_EQ(stage.getPage(), 6);
             EXPECT_FLOAT_EQ(stage.getPerLow(), 0.6f);
             EXPECT_FLOAT_EQ(stage.getPerMiddle(), 0.3f);
             EXPECT_FLOAT_EQ(stage.getPerHigh(), 0.1f);
             EXPECT_EQ(stage.getTotemHp1(), 700);
             EXPECT_EQ(stage.getTotemHp2(), 800);
             EXPECT_EQ(stage.getTotemReward1(), 70);
             EXPECT_EQ(stage.getTotemReward2(), 80);
             // Columns count from 1 and getters from 0: stat_1 is 1.5, and getDrop(4) reads
             // drop_5, which is 100 * 5.
             EXPECT_FLOAT_EQ(stage.getStat(0), 1.5f);
             EXPECT_EQ(stage.getDrop(4), 500);
             // "2wave_3" lands on wave 2, rarity 3, counted from 0 by the getter.
             EXPECT_EQ(stage.getWaveCount(1, 2), 23);
             EXPECT_EQ(stage.getWaveCount(0, 0), 11);
             EXPECT_EQ(stage.getWaveCount(3, 4), 45);
         }});
    loader_kit::checkTable<InfoDungeonZuvuvor>(
        {"zuvuvor_dungeon", dungeon_rows::creatureStageColumns(2, 4),
         [](GameManager&) { return creatureFamily().GetInfoDungeonZuvuvor(2, 4); },
         [](const InfoDungeonZuvuvor& stage) {
             // The sample row has no column for the point, so the record shows 0.
             EXPECT_EQ(stage.getPoint(), 0);
             EXPECT_EQ(stage.getObjNum(), 20202);
             EXPECT_EQ(stage.getTileNum(), 202);
             EXPECT_EQ(stage.getBattleType(), 3);
             EXPECT_EQ(stage.getTime(), 90);
             EXPECT_EQ(stage.getWaveIdx(), 51);
             EXPECT_EQ(stage.getFIdx(), 52);
             EXPECT_EQ(stage.getLevel(), 33);
             EXPECT_EQ(stage.getELevel(), 2);
             EXPECT_EQ(stage.getRLevel(), 3);
             EXPECT_EQ(stage.getHpBoost(), 150);
             EXPECT_EQ(stage.getMonster(0), 7001);
             EXPECT_EQ(stage.getMonster(7), 7008);
             EXPECT_EQ(stage.getFirstRewardIdx(1), 502);
             EXPECT_EQ(stage.getFirstRewardCount(0), 50);
             EXPECT_EQ(stage.getRewardType(3), 4);
             // Index 2 is reward3_count, 60 * 3. First rewards use 50 as their step, so the two
             // groups can't be mistaken for each other.
             EXPECT_EQ(stage.getRewardCount(2), 180);
             EXPECT_FLOAT_EQ(stage.getRewardProb(3), 0.4f);
         }});
    loader_kit::checkTable<InfoZuvuvorBoxRate>(
        {"zuvuvor_summon_probability", dungeon_rows::boxRateColumns(70001),
         [](GameManager&) { return creatureFamily().GetInfoZuvuvorBoxRate(70001); },
         [](const InfoZuvuvorBoxRate& box) {
             EXPECT_EQ(box.getType(), 2);
             EXPECT_EQ(box.getCount(), 1);
             EXPECT_EQ(box.getName(), "item_name_box");
             EXPECT_EQ(box.getDesc(), "item_desc_box");
             EXPECT_FLOAT_EQ(box.getPer(0), 0.01f);
             EXPECT_FLOAT_EQ(box.getPer(8), 0.09f);
             // The value columns start at value_6, so index 0 reads value_6 = 66 and index 4 reads
             // value_10 = 70.
             EXPECT_EQ(box.getValue(0), 66);
             EXPECT_EQ(box.getValue(4), 70);
         }});
}

// Names dungeon_monster as the table that load and pass feed; the tests on the other two tables
// name theirs in loadPass.
class CreatureTablesTest : public loader_kit::TableTest {
protected:
    CreatureTablesTest() : TableTest("dungeon_monster") {}

    DungeonTables& tables = manager.dungeons();
};

// An empty table gives null, so a caller must be ready for that before the first load. Once rows
// exist, an index past the end gives the last row: 999 finds idx 2.
TEST_F(CreatureTablesTest, ParkStagesBeyondTheTablePlayAsTheLast) {
    EXPECT_EQ(tables.GetInfoZuvuvorPark(1), nullptr);
    ASSERT_TRUE(pass(true, dungeon_rows::rows({dungeon_rows::parkColumns(1), dungeon_rows::parkColumns(2)})));
    EXPECT_EQ(tables.GetInfoZuvuvorPark(1)->getIdx(), 1);
    EXPECT_EQ(tables.GetInfoZuvuvorPark(999)->getIdx(), 2);
}

// A null in a required column fails the load, and no partly filled stage may be left in the list.
TEST_F(CreatureTablesTest, ParkRowWithNullChanceFilesNothing) {
    EXPECT_FALSE(load(false, rowJson(dungeon_rows::parkColumns(1), {{"per_high", "null"}})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[1][per_high] is Null, version 9300");
    EXPECT_TRUE(tables.parkList.empty());
}

TEST_F(CreatureTablesTest, CreatureStagesRefreshWithoutDuplicatesAndClearsOutlastThem) {
    using dungeon_rows::creatureStageColumns;
    const std::set<std::pair<int, int>> cleared{{1, 2}};
    // The cleared state comes from this callback and not from the stage record, which is why
    // reloading the rows can't lose it. The callback refers to the local set, so it must not be
    // called after the test ends; the SetPlayer({}) below replaces it.
    tables.SetPlayer({.creatureStageCleared = [&cleared](int chapter, int stageNum) {
        return cleared.contains({chapter, stageNum});
    }});
    ASSERT_TRUE(
        loadPass("zuvuvor_dungeon", true,
                 dungeon_rows::rows({creatureStageColumns(1, 1), creatureStageColumns(1, 2), creatureStageColumns(2, 1)})));
    EXPECT_TRUE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(1, 2)));
    EXPECT_FALSE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(1, 1)));

    // A refresh sends the whole table again.
    ASSERT_TRUE(loadPass("zuvuvor_dungeon", false,
                         "[" + rowJson(creatureStageColumns(1, 1), {}) + "," +
                             rowJson(creatureStageColumns(1, 2), {{"time", "45"}}) + "," +
                             rowJson(creatureStageColumns(1, 3), {}) + "]"));
    // Stages 1-1 and 1-2 are found by chapter and number and reused, 1-3 is added, and 2-1 goes
    // because the refresh no longer sends it. That makes three again, not the six that plain
    // appending would give.
    EXPECT_EQ(tables.zuvuvorDungeonList.size(), 3u);
    EXPECT_EQ(tables.GetInfoDungeonZuvuvor(1, 2)->getTime(), 45);
    EXPECT_TRUE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(1, 2)));
    EXPECT_FALSE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(1, 3)));

    std::vector<int> chapterOne;
    for (const InfoDungeonZuvuvor* stage : tables.GetInfoDungeonZuvuvorStageList(1))
        chapterOne.push_back(stage->getStageNum());
    EXPECT_EQ(chapterOne, (std::vector<int>{1, 2, 3}));
    // A chapter alone finds its stage 1 here, and gives null for chapter 2, whose one stage was
    // dropped by the refresh.
    EXPECT_EQ(tables.GetInfoDungeonZuvuvor(1)->getStageNum(), 1);
    EXPECT_EQ(tables.GetInfoDungeonZuvuvor(2), nullptr);

    // Without a callback IsCleared answers false, even for stage 1-2, which counted as cleared a
    // moment ago.
    tables.SetPlayer({});
    EXPECT_FALSE(tables.IsCleared(*tables.GetInfoDungeonZuvuvor(1, 2)));
}

// A refresh writes into the existing record, so a pointer taken earlier stays good: box is fetched
// before the second pass and then reads 0.5 where the builder gave 0.01. An unknown idx gives
// null, with no fallback to the last row as park stages have.
TEST_F(CreatureTablesTest, BoxRateRefreshRewritesInPlace) {
    ASSERT_TRUE(loadPass("zuvuvor_summon_probability", true, dungeon_rows::rows({dungeon_rows::boxRateColumns(70001)})));
    InfoZuvuvorBoxRate* box = tables.GetInfoZuvuvorBoxRate(70001);
    ASSERT_TRUE(loadPass("zuvuvor_summon_probability", false,
                         "[" + rowJson(dungeon_rows::boxRateColumns(70001), {{"per_1", "0.5"}}) + "]"));
    EXPECT_EQ(tables.GetInfoZuvuvorBoxRate(70001), box);
    EXPECT_FLOAT_EQ(box->getPer(0), 0.5f);
    EXPECT_EQ(tables.boxRateList.size(), 1u);
    EXPECT_EQ(tables.GetInfoZuvuvorBoxRate(1), nullptr);
}

}  // namespace
