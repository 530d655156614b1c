/*
 * Loads rows into the pub dungeon tables and checks what PubTables then hands out: floors, tiles
 * merged into groups, monster waves, buffs and reward sets. Column builders make complete rows,
 * rowsOf joins them into a JSON array, and pass or loadPass feeds that array to a table, with true
 * for a full load and false for a refresh. The tests pin down which tables start empty on a
 * refresh and which rewrite their records in place, since pointers held elsewhere depend on it.
 * The last ones cover lifetimes after a reset and the shipped assets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_buff.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/info_pub_dungeon_reward.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/info_pub_dungeon_tile_group.h"
#include "data/pub/pub_tables.h"
#include "data/world/info_world_map.h"

namespace {

using loader_test::Columns;
using loader_test::rowJson;

// Builds a complete floor row. Stage and floor number are arguments because lookups go by them;
// the other values are fixed and are checked one by one in the loader test.
Columns floorColumns(int stage, int num) {
    Columns row = {{"idx", std::to_string(stage)},
                   {"num", std::to_string(num)},
                   {"obj_num", "2"},
                   {"tile_num", "6"},
                   {"level", "11"},
                   {"e_level", "1"},
                   {"r_level", "2"},
                   {"hp_boost", "20"}};
    // The monster columns go last, m1 with 2001 up to m10 with 2010. The test of a lacking tenth
    // monster depends on this order, as it drops the last column.
    for (int slot = 1; slot <= InfoPubDungeon::kMonsters; ++slot)
        row.emplace_back("m" + std::to_string(slot), std::to_string(2000 + slot));
    return row;
}

// Builds a tile row. type and idx name the group, x and y the place within it, and num is the
// number that GetInfoPubDungeonTile looks for. Tests pass a different wave in rows that may merge,
// so the wave tells which row was written last.
Columns tileColumns(int type, int idx, int x, int y, int num, int wave) {
    Columns row = {{"type", std::to_string(type)},
                   {"idx", std::to_string(idx)},
                   {"x", std::to_string(x)},
                   {"y", std::to_string(y)},
                   {"num", std::to_string(num)},
                   {"wave_idx", std::to_string(wave)},
                   {"f_type", "1"},
                   {"f_idx", "7"},
                   {"buff_type", "2"}};
    // The rewards count up from 11, so reward_idx1 holds 11 and reward_idx5 holds 15.
    for (int n = 1; n <= InfoPubDungeonTile::kRewards; ++n)
        row.emplace_back("reward_idx" + std::to_string(n), std::to_string(10 + n));
    return row;
}

// Builds a reward set whose counts rise by one from firstCount: with 5, entry 1 holds 5 and entry
// 5 holds 9. Type and probability are the same in all entries, while the index is 1000 plus the
// entry number.
Columns rewardColumns(int reward, int firstCount) {
    Columns row = {{"reward_idx", std::to_string(reward)}};
    for (int n = 1; n <= InfoPubDungeonReward::kEntries; ++n) {
        const std::string s = std::to_string(n);
        row.emplace_back("d_type" + s, "3");
        row.emplace_back("d_idx" + s, std::to_string(1000 + n));
        row.emplace_back("d_cnt" + s, std::to_string(firstCount + n - 1));
        row.emplace_back("d_prob" + s, "0.25");
    }
    return row;
}

std::string rowsOf(const std::vector<Columns>& rows) {
    std::string json = "[";
    // While json is still just the opening bracket its size is 1, so no comma goes before the
    // first row. An empty list gives "[]".
    for (const Columns& row : rows) json += (json.size() > 1 ? "," : "") + rowJson(row, {});
    return json + "]";
}

std::string shipped(const std::string& table) {
    // ZUB_SOURCE_DIR has to be a string literal, because it joins the literal after it at compile
    // time. A file that cannot be opened yields an empty string and no error at this point.
    std::ifstream in(ZUB_SOURCE_DIR "/assets/tables/" + table + ".json", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PubDungeonTablesTest : public loader_kit::TableTest {
protected:
    // The name given here is the table that pass and load work on, the tile table. Tests of other
    // tables name theirs through loadPass or loadRow.
    PubDungeonTablesTest() : TableTest("piru_pub_dungeon_info") {}

    // Base classes are constructed before members, so manager is ready here. The reference stays
    // usable after loader_kit::reset, which empties the tables but leaves the PubTables object in
    // place.
    PubTables& pub = manager.pub();
};

// Each call hands the kit a table name, one complete row, a function that fetches the resulting
// record and one that checks its fields. The fetching functions use the manager passed to them,
// not the fixture's pub.
TEST_F(PubDungeonTablesTest, LoaderKitOfEveryPubDungeonTable) {
    loader_kit::checkTable<InfoPubDungeon>({"piru_pub_dungeon", floorColumns(2, 1),
                                            [](GameManager& m) { return m.pub().getInfoPubDungeon(2, 1); },
                                            [](const InfoPubDungeon& r) {
                                                EXPECT_EQ(r.getIdx(), 2);
                                                EXPECT_EQ(r.getNum(), 1);
                                                EXPECT_EQ(r.getObjNum(), 2);
                                                EXPECT_EQ(r.getTileNum(), 6);
                                                EXPECT_EQ(r.getLevel(), 11);
                                                EXPECT_EQ(r.getELevel(), 1);
                                                EXPECT_EQ(r.getRLevel(), 2);
                                                EXPECT_EQ(r.getHpBoost(), 20);
                                                EXPECT_EQ(r.getMonster(1), 2001);
                                                EXPECT_EQ(r.getMonster(10), 2010);
                                                // Monster slots count from 1, and a slot past the
                                                // tenth reads as 0 instead of running out of the
                                                // array.
                                                EXPECT_EQ(r.getMonster(11), 0);
                                            }});
    loader_kit::checkTable<InfoPubDungeonTile>(
        {"piru_pub_dungeon_info", tileColumns(1, 7, 3, 2, 4, 12),
         [](GameManager& m) { return m.pub().GetInfoPubDungeonTile(1, 7, 4); },
         [](const InfoPubDungeonTile& r) {
             EXPECT_EQ(r.getX(), 3);
             EXPECT_EQ(r.getY(), 2);
             EXPECT_EQ(r.getNum(), 4);
             EXPECT_EQ(r.getWaveIdx(), 12);
             EXPECT_EQ(r.getFType(), 1);
             EXPECT_EQ(r.getFIdx(), 7);
             EXPECT_EQ(r.getBuffType(), 2);
             EXPECT_EQ(r.getRewardIdx(1), 11);
             EXPECT_EQ(r.getRewardIdx(5), 15);
         }});
    loader_kit::checkTable<InfoPubDungeonMonster>(
        {"piru_pub_dungeon_monster",
         {{"wave_idx", "12"}, {"time", "4"}, {"pos", "2"}, {"mon", "2011"}},
         [](GameManager& m) {
             const std::vector<InfoPubDungeonMonster*> wave = m.pub().GetInfoPubDungeonMonster(12);
             // A wave is a list, and front() on an empty vector is undefined behaviour, so an
             // empty wave is turned into a null record first.
             return wave.empty() ? nullptr : wave.front();
         },
         [](const InfoPubDungeonMonster& r) {
             EXPECT_EQ(r.getWaveIdx(), 12);
             EXPECT_EQ(r.getTime(), 4);
             EXPECT_EQ(r.getPos(), 2);
             EXPECT_EQ(r.getMon(), 2011);
         }});
    loader_kit::checkTable<InfoPubDungeonBuff>(
        {"piru_pub_dungeon_buff",
         {{"buff_type", "1"}, {"buff_idx", "3"}, {"buff_val", "0.25"}, {"buff_prob", "0.5"}},
         [](GameManager& m) {
             // The predicate accepts any record, so a buff is fetched without a key.
             return m.pub().pubDungeonBuffList.find([](const InfoPubDungeonBuff&) { return true; });
         },
         [](const InfoPubDungeonBuff& r) {
             EXPECT_EQ(r.getBuffType(), 1);
             EXPECT_EQ(r.getBuffIdx(), 3);
             EXPECT_FLOAT_EQ(r.getBuffVal(), 0.25f);
             EXPECT_FLOAT_EQ(r.getBuffProb(), 0.5f);
         }});
    loader_kit::checkTable<InfoPubDungeonReward>(
        {"piru_pub_dungeon_reward", rewardColumns(4, 5),
         [](GameManager& m) { return m.pub().GetInfoPubDungeonReward(4); },
         [](const InfoPubDungeonReward& r) {
             EXPECT_EQ(r.getRewardIdx(), 4);
             EXPECT_EQ(r.getType(1), 3);
             EXPECT_EQ(r.getIdx(5), 1005);
             EXPECT_EQ(r.getCount(1), 5);
             EXPECT_EQ(r.getCount(5), 9);
             EXPECT_FLOAT_EQ(r.getProb(3), 0.25f);
             // Five entries exist; asking for a sixth gives 0, as with the monster slots.
             EXPECT_EQ(r.getCount(6), 0);
         }});
}

// Rows with the same type, index and position land on one tile, and the later row overwrites the
// earlier. Waves 10, 20 and 30 are written to (2, 3) in turn, which leaves wave 30 and number 5;
// the row at (4, 3) is the group's second tile.
TEST_F(PubDungeonTablesTest, TilesOfOneGroupAtOnePositionMergeIntoOneTile) {
    // Same type, index and position twice, once differing only in its number; another position;
    // and the same position in another group.
    ASSERT_TRUE(pass(true, rowsOf({tileColumns(1, 1, 2, 3, 1, 10), tileColumns(1, 1, 2, 3, 1, 20),
                                   tileColumns(1, 1, 2, 3, 5, 30), tileColumns(1, 1, 4, 3, 2, 0),
                                   tileColumns(1, 2, 2, 3, 1, 40), tileColumns(2, 1, 2, 3, 1, 50)})));
    const InfoPubDungeonTileGroup* group = pub.GetInfoPubDungeonTileGroup(1, 1);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->getTiles().size(), 2u);
    const InfoPubDungeonTile* merged = group->getTile(2, 3);
    EXPECT_EQ(merged->getWaveIdx(), 30);
    EXPECT_EQ(merged->getNum(), 5);
    // The lookup goes by the number the tile holds now. 5 finds it, whereas 1, written by the
    // first two rows, no longer matches; 9 was not in the rows at all.
    EXPECT_EQ(pub.GetInfoPubDungeonTile(1, 1, 5), merged);
    EXPECT_EQ(pub.GetInfoPubDungeonTile(1, 1, 1), nullptr);
    EXPECT_EQ(pub.GetInfoPubDungeonTile(1, 1, 9), nullptr);
    EXPECT_EQ(pub.GetInfoPubDungeonTile(1, 2, 1)->getWaveIdx(), 40);
    // Without an index the call returns the groups of a type: indexes 1 and 2 for type 1, index 1
    // alone for type 2.
    EXPECT_EQ(pub.GetInfoPubDungeonTileGroup(1).size(), 2u);
    EXPECT_EQ(pub.GetInfoPubDungeonTileGroup(2).size(), 1u);
    EXPECT_EQ(pub.GetInfoPubDungeonTileGroup(3, 1), nullptr);

    // Every pass starts the groups afresh.
    ASSERT_TRUE(pass(false, rowsOf({tileColumns(1, 1, 2, 3, 1, 60)})));
    // Even a refresh drops what it does not repeat: group (1, 2) is gone, and (1, 1) has lost its
    // tile at (4, 3).
    EXPECT_EQ(pub.GetInfoPubDungeonTileGroup(1).size(), 1u);
    EXPECT_EQ(pub.GetInfoPubDungeonTileGroup(1, 1)->getTiles().size(), 1u);
}

// A group's rows need not follow each other; types and indexes that match only one of the two,
// or that are negative, are groups of their own.
TEST_F(PubDungeonTablesTest, RowsOfAGroupGatherWhereverTheyStandInTheTable) {
    // The rows of group (1, 1) stand first, fourth and last, with waves 10, 11 and 12. Gathering
    // only neighbouring rows would split the group into three.
    ASSERT_TRUE(pass(true, rowsOf({tileColumns(1, 1, 1, 1, 1, 10), tileColumns(2, 1, 1, 1, 1, 20),
                                   tileColumns(1, 2, 1, 1, 1, 30), tileColumns(1, 1, 2, 1, 2, 11),
                                   tileColumns(-1, 1, 1, 1, 1, 40), tileColumns(1, -1, 1, 1, 1, 50),
                                   tileColumns(2, 1, 1, 1, 3, 21), tileColumns(1, 1, 3, 1, 3, 12)})));
    const InfoPubDungeonTileGroup* group = pub.GetInfoPubDungeonTileGroup(1, 1);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->getTiles().size(), 3u);
    EXPECT_EQ(group->getTile(1, 1)->getWaveIdx(), 10);
    EXPECT_EQ(group->getTile(2, 1)->getWaveIdx(), 11);
    EXPECT_EQ(group->getTile(3, 1)->getWaveIdx(), 12);
    // The second row of (2, 1) rewrote its only tile.
    ASSERT_EQ(pub.GetInfoPubDungeonTileGroup(2, 1)->getTiles().size(), 1u);
    EXPECT_EQ(pub.GetInfoPubDungeonTileGroup(2, 1)->getTile(1, 1)->getWaveIdx(), 21);
    EXPECT_EQ(pub.GetInfoPubDungeonTileGroup(-1, 1)->getTile(1, 1)->getWaveIdx(), 40);
    EXPECT_EQ(pub.GetInfoPubDungeonTileGroup(1, -1)->getTile(1, 1)->getWaveIdx(), 50);
    // The groups keep the order of their first rows.
    std::vector<int> indexes;
    // Type 1 first appears with index 1, then 2, then -1, so the expected order is that of the
    // table and not a sorted one.
    for (const InfoPubDungeonTileGroup* one : pub.GetInfoPubDungeonTileGroup(1)) indexes.push_back(one->getIdx());
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, -1}));
}

TEST_F(PubDungeonTablesTest, TilesMergeAcrossSingleRowLoadsToo) {
    // load feeds a single row and, unlike pass, leaves the groups as they are, so the second row
    // meets the tile made by the first.
    ASSERT_TRUE(load(false, rowJson(tileColumns(1, 1, 2, 3, 1, 10), {})));
    const InfoPubDungeonTile* tile = pub.GetInfoPubDungeonTile(1, 1, 1);
    ASSERT_TRUE(load(false, rowJson(tileColumns(1, 1, 2, 3, 1, 20), {})));
    ASSERT_EQ(pub.GetInfoPubDungeonTileGroup(1, 1)->getTiles().size(), 1u);
    // The second row must be written into the existing tile. A pointer taken before it stays valid
    // and sees the wave change from 10 to 20; replacing the tile would leave that pointer
    // dangling.
    EXPECT_EQ(pub.GetInfoPubDungeonTile(1, 1, 1), tile);
    EXPECT_EQ(tile->getWaveIdx(), 20);
}

TEST_F(PubDungeonTablesTest, MaxStageIsTheStageOfTheLastFloor) {
    // With no floors loaded the answer is 0, so callers need no separate check for an empty table.
    EXPECT_EQ(pub.GetInfoPubDungeonMaxStage(), 0);
    ASSERT_TRUE(loadPass("piru_pub_dungeon", true,
                         rowsOf({floorColumns(1, 1), floorColumns(1, 2), floorColumns(2, 1),
                                 floorColumns(3, 1), floorColumns(3, 2)})));
    // The last row is floor 2 of stage 3. Stages rise through these rows, so the last floor's
    // stage is also the highest.
    EXPECT_EQ(pub.GetInfoPubDungeonMaxStage(), 3);
    EXPECT_EQ(pub.getInfoPubDungeon(1).size(), 2u);
    EXPECT_EQ(pub.getInfoPubDungeon(3, 2)->getNum(), 2);
    // Floor number 2 exists in stages 1 and 3 but not in stage 2: both parts of the key have to
    // match.
    EXPECT_EQ(pub.getInfoPubDungeon(2, 2), nullptr);
    // Emptied before every pass, so a refresh leaves no floor twice.
    ASSERT_TRUE(loadPass("piru_pub_dungeon", false, rowsOf({floorColumns(1, 1), floorColumns(2, 1)})));
    EXPECT_EQ(pub.GetInfoPubDungeonMaxStage(), 2);
    EXPECT_EQ(pub.getInfoPubDungeon(1).size(), 1u);
}

TEST_F(PubDungeonTablesTest, AFloorLackingItsTenthMonsterFilesNothing) {
    Columns row = floorColumns(1, 1);
    // Takes off m10, the last column that floorColumns adds.
    row.pop_back();
    EXPECT_FALSE(loader_kit::loadRow("piru_pub_dungeon", false, rowJson(row, {})));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[m10] is Not Found, version 9300");
    // Nine monsters and the columns before them were present, yet no half-read floor was filed.
    EXPECT_EQ(pub.GetInfoPubDungeonMaxStage(), 0);
}

TEST_F(PubDungeonTablesTest, ARefreshRewritesTheRewardSetInPlace) {
    ASSERT_TRUE(
        loadPass("piru_pub_dungeon_reward", true, rowsOf({rewardColumns(1, 5), rewardColumns(2, 6)})));
    InfoPubDungeonReward* first = pub.GetInfoPubDungeonReward(1);
    ASSERT_TRUE(
        loadPass("piru_pub_dungeon_reward", false, rowsOf({rewardColumns(1, 50), rewardColumns(3, 7)})));
    // Reward sets are not emptied before a refresh, unlike floors and tile groups. Set 1 is
    // rewritten, set 3 is added, and set 2 stays although the second pass lacks it, which makes
    // three.
    EXPECT_EQ(pub.pubDungeonRewardList.size(), 3u);
    // Holders of a set keep the same object and see its first count go from 5 to 50.
    EXPECT_EQ(pub.GetInfoPubDungeonReward(1), first);
    EXPECT_EQ(first->getCount(1), 50);
}

TEST_F(PubDungeonTablesTest, TheBuffListOutlivesItsTable) {
    ASSERT_TRUE(loadPass("piru_pub_dungeon_buff", true,
                         "[{\"buff_type\": 1, \"buff_idx\": 1, \"buff_val\": 0.1, \"buff_prob\": 0.5},"
                         " {\"buff_type\": 2, \"buff_idx\": 2, \"buff_val\": 0.2, \"buff_prob\": 1}]"));
    // Taken by value before the reset. The copy has to keep its records alive by itself, because
    // the table's own list is empty afterwards.
    const platform::RefVector<InfoPubDungeonBuff> buffs = pub.GetInfoPubDungeonBuffList();
    loader_kit::reset();
    EXPECT_TRUE(pub.pubDungeonBuffList.empty());
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs.at(0)->getBuffIdx(), 1);
    // 0.2 has no exact binary form, so the comparison allows for a few units of rounding.
    EXPECT_FLOAT_EQ(buffs.at(1)->getBuffVal(), 0.2f);
}

TEST_F(PubDungeonTablesTest, AFloorKeepsItsTilesAliveAfterTheTablesAreEmptied) {
    InfoPubDungeonFloor floor;
    // A floor without tiles answers null to both lookups, by position and by number.
    EXPECT_EQ(floor.getTile(1, 1), nullptr);
    EXPECT_EQ(floor.getTile(1), nullptr);

    ASSERT_TRUE(pass(true, rowsOf({tileColumns(1, 1, 1, 1, 1, 0), tileColumns(1, 1, 2, 1, 2, 12)})));
    InfoPubDungeonTile* second = pub.GetInfoPubDungeonTile(1, 1, 2);
    // Remembering the count beforehand lets the later check look at the difference, whatever
    // number of references the tables hold themselves.
    const unsigned tableOnly = second->getReferenceCount();
    auto* map = new InfoWorldMap();
    for (InfoPubDungeonTile* tile : pub.GetInfoPubDungeonTileGroup(1, 1)->getTiles()) {
        // Only the second tile gets the map; the other takes null, so both cases can be read back
        // below.
        auto* floorTile = new InfoPubDungeonFloorTile(tile, tile == second ? map : nullptr);
        floor.addTile(floorTile);
        // The test gives up its own reference once the floor has the tile, and does the same with
        // the map after the loop. From then on the floor keeps them alive.
        floorTile->release();
    }
    map->release();
    // Exactly one reference is added: the floor tile holds its tile data, and putting it into the
    // floor adds no further one.
    EXPECT_EQ(second->getReferenceCount(), tableOnly + 1);

    loader_kit::reset();
    ASSERT_EQ(pub.GetInfoPubDungeonTileGroup(1, 1), nullptr);
    // The tables are empty by now, so the wave and the map are reachable only because the floor
    // still holds them.
    const InfoPubDungeonFloorTile* found = floor.getTile(2, 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getTileData()->getWaveIdx(), 12);
    EXPECT_EQ(found->getMapInfo(), map);
    // One argument looks a tile up by its number, two by its position. Tile number 2 lies at (2,
    // 1), so both ways lead to the same object.
    EXPECT_EQ(floor.getTile(2), found);
    EXPECT_EQ(floor.getTile(1)->getMapInfo(), nullptr);
    EXPECT_EQ(floor.getTile(3, 1), nullptr);
}

TEST_F(PubDungeonTablesTest, EveryShippedPubRowLoadsAndTheResetEmptiesEveryPubTable) {
    const std::vector<std::string> tables = {"piru_pub",
                                             "piru_pub_object",
                                             "piru_pub_contribute",
                                             "piru_pub_hero_exchange",
                                             "piru_pub_equipment_exchange",
                                             "piru_pub_equipment_exchange_time",
                                             "piru_pub_buff_exchange",
                                             "piru_pub_guest",
                                             "piru_pub_guest_quest",
                                             "piru_pub_dungeon",
                                             "piru_pub_dungeon_info",
                                             "piru_pub_dungeon_monster",
                                             "piru_pub_dungeon_buff",
                                             "piru_pub_dungeon_reward"};
    for (const std::string& table : tables) {
        SCOPED_TRACE(table);
        // A full load of each asset file; on failure the loader's message shows which column was
        // at fault.
        EXPECT_TRUE(loadPass(table, true, shipped(table))) << manager.getLoadErrorMessage();
    }
    // This figure depends on the shipped floor table, so adding a stage to that asset means
    // changing it here.
    EXPECT_EQ(pub.GetInfoPubDungeonMaxStage(), 3);
    // A lambda, so that the sizes are read anew after the reset. Its entries follow the order of
    // the table names above, and a new pub table needs a line in both. The rows of
    // piru_pub_dungeon_info are counted as tile groups.
    const auto sizes = [this] {
        return std::vector<std::size_t>{pub.pubList.size(),
                                        pub.pubObjectList.size(),
                                        pub.pubContributeList.size(),
                                        pub.pubHeroExchangeList.size(),
                                        pub.pubEquipmentList.size(),
                                        pub.pubEquipmentExchangeTimeList.size(),
                                        pub.pubBuffExchangeList.size(),
                                        pub.pubGuestList.size(),
                                        pub.pubGuestQuestList.size(),
                                        pub.pubDungeonList.size(),
                                        pub.pubDungeonTileGroupList.size(),
                                        pub.pubDungeonMonsterList.size(),
                                        pub.pubDungeonBuffList.size(),
                                        pub.pubDungeonRewardList.size()};
    };
    // The zeros checked after the reset mean something only if each list held records before it.
    for (std::size_t size : sizes()) EXPECT_GT(size, 0u);
    loader_kit::reset();
    for (std::size_t size : sizes()) EXPECT_EQ(size, 0u);
}

}  // namespace
