/*
 * Feeds table rows through the loaders into `WorldTables` and reads the records back, for fields,
 * numbered patterns and numbered object sets. Each fixture hands its table name to the shared
 * base, and `checkTable` covers the plain column-by-column reading, so the other tests hold only
 * what is special to one table. `passOfRows` runs a full load with `true` and a refresh with
 * `false`; records fetched before a refresh are compared afterwards, because a refresh has to
 * rewrite them in place. The lap time tests need no table and work on a bare `InfoWorldMap`.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_object.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_rows.h"
#include "data/world/world_tables.h"

namespace {

using world_rows::field;
using world_rows::passOfRows;

class WorldMapTableTest : public loader_kit::TableTest {
protected:
    WorldMapTableTest() : TableTest("worldmap") {}

    // Refers into the base fixture's manager, so it sees what `load` and `passOfRows` put there
    // without being fetched again after each pass.
    WorldTables& world = manager.world();
};

TEST_F(WorldMapTableTest, LoaderKit) {
    // The lookup and the record checks run on the row built for position 3, 7. The rules name the
    // columns that may hold null; a pattern such as `m%d` with 1 and 5 stands for `m1` to `m5`. A
    // column that becomes nullable in the loader has to be added here too.
    loader_kit::checkTable<InfoWorldMap>({
        "worldmap",
        world_rows::fieldColumns(3, 7),
        [](GameManager& m) { return m.world().GetWorldMapInfo(3, 7); },
        [](const InfoWorldMap& record) {
            EXPECT_EQ(record.getX(), 3);
            EXPECT_EQ(record.getY(), 7);
            EXPECT_EQ(record.getNameKey(), "field_name_3_7");
            EXPECT_EQ(record.getObjNum(), 10102);
            EXPECT_EQ(record.getFieldArea(), 1);
            EXPECT_EQ(record.getTileNum(), 102);
            EXPECT_EQ(record.getFieldType(), 1);
            EXPECT_EQ(record.getFieldIdx(), 7);
            EXPECT_EQ(record.getDropGold(), 15);
            EXPECT_EQ(record.getDropExp(), 25);
            EXPECT_TRUE(record.getLaptimeBestReward());
            EXPECT_EQ(record.getMonster(1), 9001);
            EXPECT_EQ(record.getMonster(5), 9005);
            // The monster columns end at `m5`, so number 6 has no column behind it and has to
            // answer 0.
            EXPECT_EQ(record.getMonster(6), 0);
            EXPECT_EQ(record.getDropType(1), 3);
            EXPECT_EQ(record.getDropIdx(10), 510);
            EXPECT_EQ(record.getDropCount(4), 4);
            EXPECT_FLOAT_EQ(record.getDropProb(7), 0.5f);
            // The first number runs from 1 to 3 and the second from 1 to 2, in the order the
            // column names carry them: 2, 1 belongs to `lap_reward_idx2_1`.
            EXPECT_EQ(record.getLapRewardIdx(2, 1), 21);
            EXPECT_EQ(record.getLapRewardCount(3, 2), 302);
            EXPECT_EQ(record.getLapRewardType(1, 2), 1);
            EXPECT_FLOAT_EQ(record.getEquipDropProb(), 0.25f);
            EXPECT_EQ(record.getEquipDropIdx(), 12);
            EXPECT_EQ(record.getLevel(), 30);
            EXPECT_EQ(record.getEvolutionLevel(), 2);
            EXPECT_EQ(record.getReinforceLevel(), 4);
        },
        loader_kit::Rules()
            .nullable({"tile_num", "f_type", "f_idx", "d_gold", "d_exp", "laptime_best_reward", "ep",
                       "ed_idx", "level", "e_level", "r_level"})
            .nullable("m%d", 1, 5)
            .nullable("d_type%d", 1, 10)
            .nullable("d_idx%d", 1, 10)
            .nullable("d_cnt%d", 1, 10)
            .nullable("d_prob%d", 1, 10)
            .nullable({"lap_reward_type1_1", "lap_reward_idx1_1", "lap_reward_count1_1", "lap_reward_type1_2",
                       "lap_reward_idx1_2", "lap_reward_count1_2", "lap_reward_type2_1", "lap_reward_idx2_1",
                       "lap_reward_count2_1", "lap_reward_type2_2", "lap_reward_idx2_2",
                       "lap_reward_count2_2", "lap_reward_type3_1", "lap_reward_idx3_1",
                       "lap_reward_count3_1", "lap_reward_type3_2", "lap_reward_idx3_2",
                       "lap_reward_count3_2"}),
    });
}

TEST_F(WorldMapTableTest, BestLapFlagIsSetOnlyByOne) {
    // The values are pasted into the row as text, so `null` arrives as a JSON null. The 2 is there
    // to show that the flag compares with 1 and doesn't accept just any nonzero number.
    const struct {
        const char* value;
        bool takesPart;
    } cases[] = {{"1", true}, {"2", false}, {"0", false}, {"null", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Each case loads the same position into the same manager, so the row with 2 also has to
        // clear the flag that the row with 1 set.
        ASSERT_TRUE(load(false, field(3, 7, 1, 7, {{"laptime_best_reward", c.value}})));
        EXPECT_EQ(world.GetWorldMapInfo(3, 7)->getLaptimeBestReward(), c.takesPart);
    }
}

TEST_F(WorldMapTableTest, PositionOutsideTheKeyRangeIsRejected) {
    // With the key x × 10000 + y, a y outside 0 to 9999 would land on a neighbour: 3, 10000 gives
    // 40000, the key of 4, 0, and 3, -1 gives 29999, the key of 2, 9999. A column is refused
    // whole: 214748, 7 would still fit as 2147480007, but 214748, 9999 would pass the 32-bit limit
    // of 2147483647. At the other end, -214749 × 10000 is already below -2147483648.
    expectRejected({
        {field(3, 10000), "[1][y] is Out of Range, version 9300"},
        {field(3, -1), "[1][y] is Out of Range, version 9300"},
        {field(214748, 7), "[1][x] is Out of Range, version 9300"},
        {field(-214749, 7), "[1][x] is Out of Range, version 9300"},
    });
    EXPECT_EQ(world.GetWorldMapInfo().size(), 0u);
    // Any column whose key x × 10000 + y fits in 32 bits holds a field.
    const std::pair<int, int> positions[] = {{0, 9999}, {-2, 7}, {100000, 0}, {214747, 9999}, {-214748, 0}};
    // The x is read back because a negative column is easy to lose: -2, 7 has the key -19993, and
    // integer division by 10000 would make that -1.
    for (const auto& [x, y] : positions) {
        SCOPED_TRACE(testing::Message() << x << "_" << y);
        ASSERT_TRUE(load(false, field(x, y)));
        ASSERT_NE(world.GetWorldMapInfo(x, y), nullptr);
        EXPECT_EQ(world.GetWorldMapInfo(x, y)->getX(), x);
    }
    // The five loads add up, since loading one position leaves the records of the others in the
    // table.
    EXPECT_EQ(world.GetWorldMapInfo().size(), 5u);
}

TEST_F(WorldMapTableTest, SecondRowAtAPositionReplacesItInAFullLoad) {
    // Both rows have the key 30007. The later one wins, and the table must not count the position
    // twice.
    ASSERT_TRUE(passOfRows("worldmap", true, {field(3, 7, 1, 7), field(3, 7, 1, 8)}));
    EXPECT_EQ(world.GetWorldMapInfo().size(), 1u);
    EXPECT_EQ(world.GetWorldMapInfo(3, 7)->getFieldIdx(), 8);
}

TEST_F(WorldMapTableTest, RefreshKeepsThePlayersProgressOnTheField) {
    ASSERT_TRUE(passOfRows("worldmap", true, {field(3, 7)}));
    // The pointer is kept across the refresh on purpose. State, lap time, collected tiers,
    // bookmark and kills are set on the record itself and are not in the row, so they survive only
    // if the refresh writes into this same object.
    InfoWorldMap* record = world.GetWorldMapInfo(3, 7);
    record->setState(2);
    record->setLapTime(42000);
    record->setLapRewardReceived(1, true);
    record->setBookmarked(true);
    record->setKillCur(6);

    ASSERT_TRUE(passOfRows("worldmap", false, {field(3, 7, 1, 7, {{"d_gold", "99"}}), field(4, 7)}));
    // Asserted before anything is read through `record`, so a refresh that replaced the object
    // stops the test here.
    ASSERT_EQ(world.GetWorldMapInfo(3, 7), record);
    EXPECT_EQ(world.GetWorldMapInfo().size(), 2u);
    EXPECT_EQ(record->getDropGold(), 99);
    EXPECT_EQ(record->getState(), 2);
    EXPECT_EQ(record->getLapTime(), 42000);
    EXPECT_TRUE(record->getLapRewardReceived(1));
    EXPECT_TRUE(record->getBookmarked());
    EXPECT_EQ(record->getKillCur(), 6);
}

TEST(WorldMapLapTimeTest, ClaimableTierFollowsTheBestLapAndTheCollectedTiers) {
    const std::array<float, 3> limits{60.0f, 45.0f, 30.0f};
    // Limits are in seconds and lap times in milliseconds, and a lap must be strictly under a
    // limit: 59999 earns the first tier, 60000 does not. A lap of 42000 is under 60 and 45 but not
    // 30, so it is claimable until tiers 1 and 2 are both collected. A lap time of 0 means no lap
    // was driven and earns nothing, although it is below every limit.
    const struct {
        int lapTime;
        std::array<bool, 3> received;
        bool claimable;
    } cases[] = {
        {0, {false, false, false}, false},      {42000, {false, false, false}, true},
        {42000, {true, false, false}, true},    {42000, {true, true, false}, false},
        {42000, {true, true, true}, false},     {60000, {false, true, true}, false},
        {59999, {false, true, true}, true},     {29000, {true, true, false}, true},
        {45000, {true, false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lapTime << " " << c.received[0] << c.received[1] << c.received[2]);
        InfoWorldMap* field = new InfoWorldMap();
        field->setLapTime(c.lapTime);
        // Tiers count from 1 and the array from 0, so tier 1 takes `received[0]`.
        for (int tier = 1; tier <= 3; ++tier) field->setLapRewardReceived(tier, c.received[tier - 1]);
        EXPECT_EQ(field->isRecvLapTimeReward(limits), c.claimable);
        field->release();
    }
}

TEST(WorldMapLapTimeTest, LimitsComeFromTheSettings) {
    // The settings are set through static calls and are not owned by this test, so the data are
    // initialised before it and again at its end.
    GameManager::InitAllData();
    GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_1, 60.0f);
    GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_2, 45.0f);
    GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_3, 30.0f);
    InfoWorldMap* field = new InfoWorldMap();
    field->setLapTime(42000);
    // The overload without an argument takes its three limits from the settings above. The lap of
    // 42 seconds earns tiers 1 and 2, so once both are collected nothing is left to claim.
    EXPECT_TRUE(field->isRecvLapTimeReward());
    field->setLapRewardReceived(1, true);
    field->setLapRewardReceived(2, true);
    EXPECT_FALSE(field->isRecvLapTimeReward());
    field->release();
    GameManager::InitAllData();
}

class WorldMapPatternTableTest : public loader_kit::TableTest {
protected:
    WorldMapPatternTableTest() : TableTest("worldmap_pattern") {}

    WorldTables& world = manager.world();
};

TEST_F(WorldMapPatternTableTest, LoaderKit) {
    loader_kit::checkTable<InfoWorldMapPattern>({
        "worldmap_pattern",
        {{"idx", "7"}, {"position", "12"}, {"monster_id", "3"}},
        [](GameManager& m) { return m.world().GetWorldMapPattern(7, 1); },
        [](const InfoWorldMapPattern& record) {
            EXPECT_EQ(record.getIdx(), 7);
            // The row has no column for the number; the loader gives it, and the first row of a
            // pattern gets 1.
            EXPECT_EQ(record.getNum(), 1);
            EXPECT_EQ(record.getPosition(), 12);
            EXPECT_EQ(record.getMonsterId(), 3);
        },
    });
}

TEST_F(WorldMapPatternTableTest, RowsAreNumberedPerPatternAndARefreshRewritesThem) {
    using world_rows::pattern;
    // The row of pattern 9 stands between those of pattern 7 to show that each pattern keeps its
    // own count: the row with position 4 becomes number 3 of pattern 7, not 4.
    ASSERT_TRUE(passOfRows("worldmap_pattern", true, {pattern(7, 1, 1), pattern(7, 2, 2), pattern(9, 3, 1), pattern(7, 4, 3)}));
    const std::vector<InfoWorldMapPattern*> seven = world.GetWorldMapPattern(7);
    ASSERT_EQ(seven.size(), 3u);
    const int expected[][2] = {{1, 1}, {2, 2}, {3, 4}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seven[i]->getNum(), expected[i][0]);
        EXPECT_EQ(seven[i]->getPosition(), expected[i][1]);
    }
    EXPECT_EQ(world.GetWorldMapPattern(9, 1)->getPosition(), 3);
    // A number past the last row answers null, while asking for all rows of an unknown pattern
    // gives an empty list.
    EXPECT_EQ(world.GetWorldMapPattern(9, 2), nullptr);
    EXPECT_TRUE(world.GetWorldMapPattern(8).empty());

    // Numbering starts again at 1 with each pass, so these two rows rewrite numbers 1 and 2.
    // Number 3 gets no row and keeps position 4; a refresh doesn't remove it.
    ASSERT_TRUE(passOfRows("worldmap_pattern", false, {pattern(7, 11, 1), pattern(7, 12, 2)}));
    EXPECT_EQ(world.GetWorldMapPattern(7), seven);
    EXPECT_EQ(seven[0]->getPosition(), 11);
    EXPECT_EQ(seven[1]->getPosition(), 12);
    EXPECT_EQ(seven[2]->getPosition(), 4);
}

class WorldMapObjectTableTest : public loader_kit::TableTest {
protected:
    WorldMapObjectTableTest() : TableTest("worldmap_object") {}
};

// Builds the row as JSON text with `obj` pasted in unescaped, so it must not contain quotes or
// backslashes. The other columns are the same for each row.
std::string objectRow(int idx, const char* obj) {
    return std::string(R"({"idx": )") + std::to_string(idx) + R"(, "res": "tree_a", "obj": ")" + obj +
           R"(", "fix": 1, "building": 4, "x": 10.5, "y": 20.25, "z": 2100, "type": 3})";
}

TEST_F(WorldMapObjectTableTest, LoaderKit) {
    loader_kit::checkTable<InfoWorldMapObject>({
        "worldmap_object",
        {{"idx", "101"},
         {"res", "\"tree_a\""},
         {"obj", "\"idle\""},
         {"fix", "1"},
         {"building", "4"},
         {"x", "10.5"},
         {"y", "20.25"},
         {"z", "2100"},
         {"type", "3"}},
        [](GameManager& m) { return m.world().GetWorldMapObject(101, 1); },
        [](const InfoWorldMapObject& record) {
            EXPECT_EQ(record.getIdx(), 101);
            EXPECT_EQ(record.getNum(), 1);
            EXPECT_EQ(record.getRes(), "tree_a");
            EXPECT_EQ(record.getObj(), "idle");
            EXPECT_EQ(record.getFix(), 1);
            EXPECT_EQ(record.getBuilding(), 4);
            EXPECT_FLOAT_EQ(record.getX(), 10.5f);
            EXPECT_FLOAT_EQ(record.getY(), 20.25f);
            EXPECT_EQ(record.getZ(), 2100);
            EXPECT_EQ(record.getType(), 3);
        },
    });
}

TEST_F(WorldMapObjectTableTest, ObjectsAreNumberedPerSet) {
    // The row of set 102 takes no number from set 101, so "c" is number 2 there.
    ASSERT_TRUE(passOfRows("worldmap_object", true, {objectRow(101, "a"), objectRow(102, "b"), objectRow(101, "c")}));
    const std::vector<InfoWorldMapObject*> set = manager.world().GetWorldMapObject(101);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[1]->getNum(), 2);
    EXPECT_EQ(set[1]->getObj(), "c");
    ASSERT_TRUE(passOfRows("worldmap_object", false, {objectRow(101, "d")}));
    // Read through the pointer fetched before the refresh: the single new row is number 1 again
    // and rewrites that record, while number 2 stays in the set.
    EXPECT_EQ(set[0]->getObj(), "d");
    EXPECT_EQ(manager.world().GetWorldMapObject(101).size(), 2u);
}

}  // namespace
