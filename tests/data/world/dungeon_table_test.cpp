/*
 * Loads small JSON tables of dungeon floors and dungeon equipment through the loader and checks
 * the records that come out. A test passes its rows as a full pass or as a refresh, then reads the
 * result back through the lookups of the world tables. The kill targets of the floors rest on the
 * monster patterns that SetUp loads first: a floor's target is the number of pattern rows that
 * carry the idx named by its f_idx. The equipment tests need no patterns and check how the pieces
 * of a dungeon are numbered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_dungeon_equip.h"
#include "data/world/info_world_map.h"
#include "data/world/world_rows.h"
#include "data/world/world_tables.h"

namespace {

using world_rows::floor;
using world_rows::passOfRows;
using world_rows::pattern;

class DungeonTableTest : public loader_kit::TableTest {
protected:
    DungeonTableTest() : TableTest("dungeon") {}

    // Pattern 7 has three monsters, pattern 8 one.
    void SetUp() override {
        TableTest::SetUp();
        // The patterns go in ahead of the dungeon rows, as the tests read getKillMax right after a
        // dungeon pass. The row of pattern 8 splits those of pattern 7, so the count has to go by
        // idx and not by neighbouring rows.
        ASSERT_TRUE(passOfRows("worldmap_pattern", true, {pattern(7, 1, 1), pattern(7, 2, 2), pattern(8, 1, 1), pattern(7, 3, 3)}));
    }

    InfoDungeon* dungeon(int idx) const { return world.GetDungeonInfo(idx); }

    WorldTables& world = manager.world();
};

TEST_F(DungeonTableTest, LoaderKit) {
    // The four numbers given to floorColumns are dungeon 5, floor 1, x 5 and y 7. x and y differ,
    // so a swap of the two would show.
    loader_kit::checkTable<InfoDungeon>({
        "dungeon",
        world_rows::floorColumns(5, 1, 5, 7),
        [](GameManager& m) { return m.world().GetDungeonInfo(5); },
        [](const InfoDungeon& record) {
            EXPECT_EQ(record.getIdx(), 5);
            EXPECT_EQ(record.getNameKey(), "dungeon_name_5");
            // ASSERT and not EXPECT, because the next line indexes the first floor and must not
            // run on an empty list.
            ASSERT_EQ(record.getFloors().size(), 1u);
            const InfoWorldMap& floor = *record.getFloors()[0];
            EXPECT_EQ(floor.getDungeonIdx(), 5);
            EXPECT_EQ(floor.getFloorNum(), 1);
            EXPECT_EQ(floor.getNameKey(), "dungeon_name_5");
            EXPECT_EQ(floor.getX(), 5);
            EXPECT_EQ(floor.getY(), 7);
            EXPECT_EQ(floor.getObjNum(), 20101);
            EXPECT_EQ(floor.getTileNum(), 201);
            EXPECT_EQ(floor.getFieldType(), 1);
            EXPECT_EQ(floor.getFieldIdx(), 7);
            // These getters count from 1, as the columns do: m3 holds 9003 and d_idx2 holds 502.
            EXPECT_EQ(floor.getMonster(3), 9003);
            EXPECT_EQ(floor.getDropIdx(2), 502);
            EXPECT_FLOAT_EQ(floor.getEquipDropProb(), 0.25f);
            EXPECT_EQ(floor.getReinforceLevel(), 4);
            // A floor row has no d_gold and no laptime_best_reward column, so these two read as 0
            // and false.
            EXPECT_EQ(floor.getDropGold(), 0);
            EXPECT_FALSE(floor.getLaptimeBestReward());
        },
        loader_kit::Rules()
            .nullable({"f_type", "f_idx", "ep", "ed_idx", "level", "e_level", "r_level"})
            .nullable("m%d", 1, 5)
            .nullable("d_type%d", 1, 10)
            .nullable("d_idx%d", 1, 10)
            .nullable("d_cnt%d", 1, 10)
            .nullable("d_prob%d", 1, 10),
    });
}

TEST_F(DungeonTableTest, RowsOfOneDungeonBecomeItsFloorsInRowOrder) {
    ASSERT_TRUE(passOfRows("dungeon", true,
                     {floor(5, 1, 1, 1), floor(6, 1, 1, 1, {{"f_idx", "8"}}), floor(5, 2, 1, 2),
                      floor(5, 3, 1, 3, {{"_name", "\"dungeon_last\""}})}));
    ASSERT_EQ(world.GetDungeonInfo().size(), 2u);
    InfoDungeon* five = dungeon(5);
    ASSERT_EQ(five->getFloors().size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(five->getFloors()[n - 1]->getFloorNum(), n);
        EXPECT_EQ(five->getFloors()[n - 1]->getKillMax(), 3);
        EXPECT_EQ(five->getFloors()[n - 1]->getKillCur(), 0);
    }
    // getMapInfo takes a floor number or a position. Floor 2 is at index 1, position (1, 3)
    // belongs to the third row, and an unknown number or position gives null.
    EXPECT_EQ(five->getMapInfo(2), five->getFloors()[1]);
    EXPECT_EQ(five->getMapInfo(1, 3), five->getFloors()[2]);
    EXPECT_EQ(five->getMapInfo(4), nullptr);
    EXPECT_EQ(five->getMapInfo(9, 9), nullptr);
    // The dungeon keeps the last row's name, each floor its own.
    EXPECT_EQ(five->getNameKey(), "dungeon_last");
    EXPECT_EQ(five->getFloors()[0]->getNameKey(), "dungeon_name_5");
    // Dungeon 6 names pattern 8 with its single row, so its target is 1 and not 3.
    EXPECT_EQ(dungeon(6)->getFloors()[0]->getKillMax(), 1);
}

TEST_F(DungeonTableTest, FloorOfAMissingPatternHasNothingToKill) {
    // No pattern row has idx 99. The floor still loads, with a target of 0.
    ASSERT_TRUE(load(false, floor(5, 1, 1, 1, {{"f_idx", "99"}})));
    EXPECT_EQ(dungeon(5)->getFloors()[0]->getKillMax(), 0);
}

TEST_F(DungeonTableTest, FullLoadKeepsTwoFloorsAtOnePosition) {
    // Both rows sit at (1, 1). A full pass appends the second one all the same, and the lookup by
    // position then answers the first in row order.
    ASSERT_TRUE(passOfRows("dungeon", true, {floor(5, 1, 1, 1), floor(5, 2, 1, 1)}));
    ASSERT_EQ(dungeon(5)->getFloors().size(), 2u);
    EXPECT_EQ(dungeon(5)->getMapInfo(1, 1)->getFloorNum(), 1);
}

TEST_F(DungeonTableTest, RefreshRewritesTheFloorAtItsPositionAndKeepsTheKills) {
    ASSERT_TRUE(passOfRows("dungeon", true, {floor(5, 1, 1, 1), floor(5, 2, 1, 2)}));
    InfoDungeon* five = dungeon(5);
    // No column of a dungeon row carries the values set here, so the refresh has nothing to put in
    // their place and must leave them alone.
    five->setPlaying(true);
    five->setCleared(true);
    InfoWorldMap* first = five->getFloors()[0];
    first->setKillCur(2);
    first->setState(1);

    // A refresh matches floors by position: (1, 1) is taken and gets rewritten, (1, 3) is free and
    // becomes a new floor at the end. Floor 2 is not named by these rows and stays, which makes
    // three.
    ASSERT_TRUE(passOfRows("dungeon", false, {floor(5, 1, 1, 1, {{"f_idx", "8"}, {"level", "41"}}), floor(5, 3, 1, 3)}));
    ASSERT_EQ(dungeon(5), five);
    ASSERT_EQ(five->getFloors().size(), 3u);
    EXPECT_EQ(five->getFloors()[0], first);
    EXPECT_EQ(first->getLevel(), 41);
    // f_idx went from pattern 7 to pattern 8, so the target falls from 3 to 1. The kill count
    // stays at 2 and is not cut down to the new target.
    EXPECT_EQ(first->getKillMax(), 1);
    EXPECT_EQ(first->getKillCur(), 2);
    EXPECT_EQ(first->getState(), 1);
    EXPECT_EQ(five->getFloors()[2]->getFloorNum(), 3);
    EXPECT_TRUE(five->getPlaying());
    EXPECT_TRUE(five->getCleared());
}

TEST_F(DungeonTableTest, RejectedRowFilesNoDungeon) {
    // The expected text gives row and column for a value of the wrong type, but the column alone
    // for one that is absent.
    expectRejected({
        {floor(5, 1, 1, 1, {{"f_type", "\"x\""}}), "[1][f_type] is Not Int, version 9300"},
        {loader_kit::without(world_rows::floorColumns(5, 1, 1, 1), "ep"), "[ep] is Not Found, version 9300"},
    });
    EXPECT_EQ(dungeon(5), nullptr);
    // Null differs from a wrong type: it loads and reads as 0. A nullable column must still be
    // present, as the row without ep shows.
    ASSERT_TRUE(load(false, floor(5, 1, 1, 1, {{"f_type", "null"}})));
    EXPECT_EQ(dungeon(5)->getFloors()[0]->getFieldType(), 0);
}

class DungeonEquipTableTest : public loader_kit::TableTest {
protected:
    DungeonEquipTableTest() : TableTest("dungeon_attribution_item") {}
};

// The row carries no piece number. The loader gives it, counting the rows of one dungeon from 1.
std::string pieceRow(int dungeon, int equip) {
    return "{\"dungeon_idx\": " + std::to_string(dungeon) + ", \"equipment_idx\": " + std::to_string(equip) + "}";
}

TEST_F(DungeonEquipTableTest, LoaderKit) {
    loader_kit::checkTable<InfoDungeonEquip>({
        "dungeon_attribution_item",
        {{"dungeon_idx", "7"}, {"equipment_idx", "300"}},
        [](GameManager& m) { return m.world().GetDungeonEquipInfo(7, 1); },
        [](const InfoDungeonEquip& record) {
            EXPECT_EQ(record.getDungeonIdx(), 7);
            EXPECT_EQ(record.getNum(), 1);
            EXPECT_EQ(record.getEquipIdx(), 300);
        },
    });
}

TEST_F(DungeonEquipTableTest, PiecesAreNumberedPerDungeon) {
    // Dungeon 8 lies between the two rows of dungeon 7. A count over the whole table would give
    // equipment 302 the number 3 instead of 2.
    ASSERT_TRUE(passOfRows("dungeon_attribution_item", true, {pieceRow(7, 300), pieceRow(8, 301), pieceRow(7, 302)}));
    const struct {
        int dungeon;
        int num;
        int equip;
    } cases[] = {{7, 1, 300}, {8, 1, 301}, {7, 2, 302}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equip);
        ASSERT_NE(manager.world().GetDungeonEquipInfo(c.dungeon, c.num), nullptr);
        EXPECT_EQ(manager.world().GetDungeonEquipInfo(c.dungeon, c.num)->getEquipIdx(), c.equip);
    }
    EXPECT_EQ(manager.world().GetDungeonEquipInfo(7).size(), 2u);
    // The numbering starts again at 1 in a refresh, so this row rewrites piece 1 of dungeon 7,
    // from 300 to 400. Piece 2 and dungeon 8 stay, and the list keeps its three entries.
    ASSERT_TRUE(passOfRows("dungeon_attribution_item", false, {pieceRow(7, 400)}));
    EXPECT_EQ(manager.world().GetDungeonEquipInfo(7, 1)->getEquipIdx(), 400);
    EXPECT_EQ(manager.world().dungeonEquipList.size(), 3u);
}

}  // namespace
