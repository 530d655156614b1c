/*
 * Checks the lookups and steps that reach across records or tables: fields found by monster, by
 * tile or by bookmark, the joining of towns and dungeons with their fields at the end of a load,
 * and the reset of the containers. The tables come from small passes of rows. Bookmarks are
 * different, as they live in the platform's key-value store under the number of the current user.
 * Store and user both outlast a test, so the fixture restores them in its tear-down.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_rows.h"
#include "data/world/world_tables.h"
#include "platform/io/user_default.h"
#include "state/user_info.h"
#include "support/temp_dir.h"

namespace {

using world_rows::field;
using world_rows::passOfRows;

class WorldLookupTest : public loader_kit::TableTest {
protected:
    WorldLookupTest() : TableTest("worldmap") {}

    void TearDown() override {
        // The store is shared by the whole process. A key left behind would appear as a bookmark
        // in a later test that uses the same user.
        for (const std::string& key : storedKeys) platform::UserDefault::getInstance().deleteValueForKey(key);
        UserInfo::getInstance().setUserIdx(savedUser);
        TableTest::TearDown();
    }

    // A bookmark consists of two entries, a flag and a time, under keys made from user and
    // position. Both keys are noted before anything is stored, so that the tear-down can find
    // them.
    void bookmark(int x, int y, double time) {
        platform::UserDefault& store = platform::UserDefault::getInstance();
        storedKeys.push_back(WorldTables::bookmarkKey(kUser, x, y));
        storedKeys.push_back(WorldTables::bookmarkTimeKey(kUser, x, y));
        // Relies on the order of the two pushes above: the flag's key is second to last, the
        // time's key is last.
        store.setBoolForKey(storedKeys[storedKeys.size() - 2], true);
        store.setDoubleForKey(storedKeys.back(), time);
    }

    // Bookmarks are stored under this number, but the lookup goes by the current user, so a test
    // has to make this user current first.
    static constexpr int kUser = 8812;
    // The store writes through to its file; a folder of its own keeps tests in other processes
    // from writing these bookmarks back after the tear-down removed them.
    testing_support::WritableDir writable;
    WorldTables& world = manager.world();
    std::vector<std::string> storedKeys;
    // Read while the fixture is built, before a test body changes the current user.
    const int savedUser = UserInfo::getInstance().getUserIdx();
};

TEST_F(WorldLookupTest, MonsterLookupSkipsHiddenLevelFields) {
    ASSERT_TRUE(passOfRows("worldmap", true,
                     {field(1, 1, 1, 7, {{"m2", "700"}, {"level", "99999"}}), field(2, 1, 1, 7, {{"m4", "800"}}),
                      field(3, 1, 1, 7, {{"m1", "800"}})}));
    // Monster 700 is found on the hidden field alone, so there is no answer. 800 is m4 of field 2
    // and m1 of field 3, and the earlier field wins whatever the slot. 9003 is m3 of all three,
    // but field 1 is skipped. Monster 0 gives the first field that is not hidden.
    const struct {
        int monster;
        int x;  // 0: none
    } cases[] = {{700, 0}, {800, 2}, {9003, 2}, {0, 2}, {123, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        InfoWorldMap* found = world.GetWorldMapInfo(c.monster);
        if (c.x == 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->getX(), c.x);
        }
    }
}

TEST_F(WorldLookupTest, TileLookupsFilterByKindAndNumberOrBestLap) {
    ASSERT_TRUE(passOfRows("worldmap", true,
                     {field(1, 1, 1, 7, {{"tile_num", "101"}, {"laptime_best_reward", "0"}}),
                      field(2, 1, 1, 7, {{"tile_num", "102"}}), field(3, 1, 1, 7, {{"tile_num", "101"}}),
                      field(4, 1, 5, 7, {{"tile_num", "101"}})}));
    // Without bestOnly, kind and tile number must both match. With it the tile number does not
    // count: no field has tile 555, yet fields 2 and 3 are found. The kind still counts, which
    // leaves out field 4, and field 1 has its best lap reward off.
    const struct {
        bool bestOnly;
        int type;
        int tile;
        std::vector<int> xs;
    } cases[] = {{false, 1, 101, {1, 3}}, {true, 1, 555, {2, 3}}, {false, 5, 101, {4}}, {false, 2, 101, {}}};
    for (const auto& c : cases) {
        std::vector<int> xs;
        for (const InfoWorldMap* found : world.GetWorldMapTileInfo(c.bestOnly, c.type, c.tile)) xs.push_back(found->getX());
        EXPECT_EQ(xs, c.xs) << c.bestOnly << " " << c.type << " " << c.tile;
    }
    // No loaded field answers to these numbers, and the name is then an empty text.
    EXPECT_EQ(world.GetWorldMapFieldName(2, 101), "");
}

TEST_F(WorldLookupTest, BookmarksComeBackOldestFirst) {
    UserInfo::getInstance().setUserIdx(kUser);
    ASSERT_TRUE(passOfRows("worldmap", true, {field(1, 1), field(2, 1), field(3, 1), field(4, 1)}));
    EXPECT_TRUE(world.GetBookmarkedWorldMapInfo().empty());
    // The times 300, 100 and 200 belong to fields 1, 2 and 4, so oldest first means 2, 4, 1. That
    // is neither the row order nor the order of storing. Field 3 has no bookmark and is left out.
    bookmark(1, 1, 300);
    bookmark(2, 1, 100);
    bookmark(4, 1, 200);
    std::vector<int> xs;
    for (const InfoWorldMap* found : world.GetBookmarkedWorldMapInfo()) xs.push_back(found->getX());
    EXPECT_EQ(xs, (std::vector<int>{2, 4, 1}));
    // Another player's bookmarks on this device are not theirs.
    UserInfo::getInstance().setUserIdx(kUser + 1);
    EXPECT_TRUE(world.GetBookmarkedWorldMapInfo().empty());
}

// One full load of small fixture tables, then the end of the load.
TEST_F(WorldLookupTest, LoadEndPutsTownsAndDungeonsWhereTheirFieldsAre) {
    using world_rows::pattern;
    ASSERT_TRUE(passOfRows("worldmap_pattern", true, {pattern(7, 1, 1), pattern(7, 2, 2), pattern(9, 1, 1), pattern(7, 3, 3)}));
    ASSERT_TRUE(passOfRows("town", true, {world_rows::npc(101, 1, 3), world_rows::npc(101, 2, 1)}));
    ASSERT_TRUE(passOfRows("dungeon", true,
                     {world_rows::floor(5, 1, 1, 1), world_rows::floor(5, 2, 1, 2), world_rows::floor(5, 3, 1, 3),
                      world_rows::floor(6, 1, 1, 1)}));
    // A field of kind 2 names a town in f_idx and one of kind 3 a dungeon. So (4, 7) is where town
    // 101 lies and (5, 7) is the entrance of dungeon 5, while no field names dungeon 6.
    ASSERT_TRUE(passOfRows("worldmap", true, {field(3, 7, 1), field(4, 7, 2, 101), field(5, 7, 3, 5), field(6, 7, 13, 0)}));
    // The list names the three tables for the end-of-load step and is emptied again after it. The
    // step has to follow the passes, because it joins records that these have filed.
    manager.SetLoadList({"worldmap", "town", "dungeon"});
    manager.loadingCompleteDataSetting();
    manager.SetLoadList({});

    const struct {
        int x;
        int type;
    } fields[] = {{3, 1}, {4, 2}, {5, 3}, {6, 13}};
    for (const auto& f : fields) {
        ASSERT_NE(world.GetWorldMapInfo(f.x, 7), nullptr) << f.x;
        EXPECT_EQ(world.GetWorldMapInfo(f.x, 7)->getFieldType(), f.type);
    }
    InfoTown* town = world.GetTownInfo(101);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->getWorldX(), 4);
    EXPECT_EQ(town->getWorldY(), 7);
    // The town's own rows hold neither a position nor a name for it; both come from the field at
    // (4, 7).
    EXPECT_EQ(town->getNameKey(), "field_name_4_7");
    // The NPCs keep the positions from their own npc_pos and do not take on the town's place on
    // the map.
    EXPECT_FLOAT_EQ(town->getNpcs()[0]->getPosX(), 120.0f);
    EXPECT_FLOAT_EQ(town->getNpcs()[1]->getPosY(), 340.0f);
    InfoDungeon* dungeon = world.GetDungeonInfo(5);
    ASSERT_NE(dungeon, nullptr);
    EXPECT_EQ(dungeon->getX(), 5);
    EXPECT_EQ(dungeon->getY(), 7);
    ASSERT_EQ(dungeon->getFloors().size(), 3u);
    // Three rows belong to pattern 7; the row of pattern 9 between them does not count.
    for (const InfoWorldMap* floor : dungeon->getFloors()) EXPECT_EQ(floor->getKillMax(), 3);
    // The entrance takes the dungeon's name; a dungeon no entrance names stays at (0, 0).
    EXPECT_EQ(world.GetWorldMapInfo(5, 7)->getNameKey(), "dungeon_name_5");
    EXPECT_EQ(world.GetDungeonInfo(6)->getX(), 0);
    // The packed code of town 101, type 1, number 3.
    EXPECT_EQ(world.GetNpcInfo(1010103), town->getNpcs()[0]);
}

TEST_F(WorldLookupTest, TableResetEmptiesEveryContainer) {
    // The containers checked below get a row first, since one that was empty from the start would
    // pass without a reset.
    ASSERT_TRUE(passOfRows("worldmap", true, {field(3, 7)}));
    ASSERT_TRUE(passOfRows("worldmap_pattern", true, {world_rows::pattern(7, 1, 1)}));
    ASSERT_TRUE(passOfRows("worldmap_object", true,
                     {R"({"idx": 1, "res": "", "obj": "o", "fix": 0, "building": 0, "x": 1, "y": 1, "z": 1, "type": 1})"}));
    ASSERT_TRUE(passOfRows("dungeon", true, {world_rows::floor(5, 1, 1, 1)}));
    ASSERT_TRUE(passOfRows("dungeon_attribution_item", true, {R"({"dungeon_idx": 5, "equipment_idx": 1})"}));
    ASSERT_TRUE(passOfRows("town", true, {world_rows::npc(101, 1, 3)}));
    // A shop row needs no slots, so the key columns are enough to file a shop.
    ASSERT_TRUE(passOfRows("town_total_shop", true, {R"({"shop_type": 9})"}));
    ASSERT_TRUE(passOfRows("town_shop", true, {R"({"town_idx": 101, "npc_num": 1})"}));
    loader_kit::reset();
    EXPECT_EQ(world.worldMap.size(), 0u);
    EXPECT_EQ(world.worldMapPatternList.size(), 0u);
    EXPECT_EQ(world.worldMapObjectList.size(), 0u);
    EXPECT_EQ(world.dungeonMap.size(), 0u);
    EXPECT_EQ(world.dungeonEquipList.size(), 0u);
    EXPECT_EQ(world.townMap.size(), 0u);
    EXPECT_EQ(world.npcShopList.size(), 0u);
}

TEST(WorldPositionKey, PositionsTooFarOutForTheKeyShareTheLowestKeyInsteadOfOverflowing) {
    // The key is x * 10000 + y, so -3 and 5 give -30000 + 5 = -29995.
    EXPECT_EQ(WorldTables::positionKey(12, 34), 120034);
    EXPECT_EQ(WorldTables::positionKey(-3, 5), -29995);
    // 214749 is the first x that is too large: 214749 * 10000 is 2147490000, above the int limit
    // of 2147483647, while 214748 still fits. Signed overflow is undefined in C++, so such
    // positions get a fixed key instead of a wrapped one.
    for (const auto& [x, y] : {std::pair{2147483646, 0}, std::pair{-2147483647, 9999}, std::pair{214749, 0}}) {
        EXPECT_EQ(WorldTables::positionKey(x, y), std::numeric_limits<int>::min()) << x << " " << y;
    }
}

}  // namespace
