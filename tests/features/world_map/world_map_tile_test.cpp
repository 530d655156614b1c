/*
 * Checks what the world map's tiles draw: ground pictures, the lap reward alarm and box, search
 * and quest marks, the event-quest target and dungeon floors. Tests put rows in with field(),
 * change the loaded records through record(), get the map from start() and open it in a mode. The
 * pictures are read off the tiles after the map is shown, so data has to be in place before the
 * show call. Where one test goes through several cases, it hides the map between them. Quests and
 * the dungeon index live in UserInfo, so the tests that set them clear them at the end.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/e_setting.h"
#include "data/equipment/info_item.h"
#include "data/quests/info_quest_normal.h"
#include "platform/runtime/director.h"
#include "world_map_fixture.h"

namespace {

using WorldMapTileTest = world_map_test::WorldMapTest;

TEST_F(WorldMapTileTest, AGroundPictureTheAtlasLacksLeavesTheTileEmpty) {
    field(1, 1);
    field(2, 1, 1, 0, {{"tile_num", "555"}});
    field(3, 1, 1, 0, {{"tile_num", "0"}});
    WorldMapPopup* map = start();
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    // The plain field is the control: its picture is found, so the empty tiles below come from
    // their own numbers, 555 and 0, and not from an atlas that failed to load.
    EXPECT_EQ(map->getTile(1, 1)->getGround()->getSpriteFrameName(), "m102.png");
    for (const int x : {2, 3}) {
        const platform::Sprite* ground = map->getTile(x, 1)->getGround();
        EXPECT_EQ(ground->getSpriteFrame(), nullptr) << "no grass in place of the missing picture at " << x << ",1";
    }
}

// Limits 60, 90 and 120 s: a tier is claimable while unreceived and above the best lap.
TEST_F(WorldMapTileTest, TheAlarmAndTheLapRewardBoxFollowTheLapRewards) {
    GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_1, 60.0f);
    GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_2, 90.0f);
    GameManager::SetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_3, 120.0f);
    field(1, 1);
    // The alarm asks whether a tier can be claimed now; the box asks whether one is still
    // unreceived. At 61.5 s the 60 s tier is out of reach and the 90 and 120 s tiers are open.
    // With those two received, the alarm goes off, but the box stays for the first. The last two
    // rows show that the best-reward flag and the lap lock govern the box and leave the alarm on.
    const struct {
        const char* name;
        int lapMs;
        std::initializer_list<int> received;
        bool bestReward;
        bool lapLockOpen;
        bool alarm;
        bool box;
    } cases[] = {
        {"61.5 s, nothing received", 61500, {}, true, true, true, true},
        {"61.5 s, second and third received", 61500, {2, 3}, true, true, false, true},
        {"61.5 s, all received", 61500, {1, 2, 3}, true, true, false, false},
        {"no lap", 0, {}, true, true, false, true},
        {"119.9 s, first two received", 119900, {1, 2}, true, true, true, true},
        {"not a best-reward field", 61500, {}, false, true, true, false},
        {"lap times locked", 61500, {}, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lock(60, c.lapLockOpen);
        InfoWorldMap* shown = record(1, 1);
        shown->setLapTime(c.lapMs);
        shown->setLaptimeBestReward(c.bestReward);
        // The same record serves each case, so the received flags of the case before are cleared
        // first; otherwise "all received" would carry over into "no lap".
        for (int tier = 1; tier <= 3; ++tier) shown->setLapRewardReceived(tier, false);
        for (const int tier : c.received) shown->setLapRewardReceived(tier, true);
        WorldMapPopup* map = start();
        map->showWorldMapPopup(WorldMapPopup::NORMAL);
        EXPECT_EQ(map->getTile(1, 1)->getAlarm()->isVisible(), c.alarm);
        EXPECT_EQ(map->getTile(1, 1)->getLapRewardBox()->isVisible(), c.box);
        map->hidePopup();
    }
}

TEST_F(WorldMapTileTest, AnItemSearchBouncesTheMarkOnFieldsThatDropIt) {
    // 501 drops from every plain field; item 401 also counts currency 4.
    field(1, 1);
    // These two rows replace the plain field's first drop, which is why item 501 is marked at x =
    // 1 alone. Item 401 matches index 4 here but not index 2 on the next field, and 777 drops
    // nowhere.
    field(2, 1, 1, 0, {{"d_type1", "1"}, {"d_idx1", "4"}});
    field(3, 1, 1, 0, {{"d_type1", "1"}, {"d_idx1", "2"}});
    WorldMapPopup* map = start();
    InfoItem item;
    const struct {
        int item;
        bool marked[3];
    } cases[] = {{401, {false, true, false}}, {501, {true, false, false}}, {777, {false, false, false}}};
    for (const auto& c : cases) {
        item.setIdx(c.item);
        // The item is set before the map is shown, since the marks are drawn for the item held at
        // that time.
        map->setFindItem(&item);
        map->showWorldMapPopup(WorldMapPopup::ITEM);
        for (int x = 1; x <= 3; ++x) {
            const platform::Sprite* mark = map->getTile(x, 1)->getMark();
            EXPECT_EQ(mark->isVisible(), c.marked[x - 1]) << "item " << c.item << " at " << x << ",1";
            if (c.marked[x - 1]) {
                EXPECT_EQ(mark->getSpriteFrameName(), "worldmap_position_1.png");
            }
        }
        map->hidePopup();
    }
    // The loop ended on item 777, which marks nothing, so 401 is searched again to have a mark
    // whose movement can be followed.
    item.setIdx(401);
    map->setFindItem(&item);
    map->showWorldMapPopup(WorldMapPopup::ITEM);
    const platform::Sprite* mark = map->getTile(2, 1)->getMark();
    const platform::Vec2 rest(32.5f, 48.75f);
    EXPECT_EQ(mark->getPosition(), rest);
    // The mark rests at y = 48.75. After 0.7 s it stands 15 higher, at 63.75, and after 1.1 s in
    // total it is back at 48.75.
    seconds(0.7f);
    EXPECT_FLOAT_EQ(mark->getPositionY(), rest.y + 15.0f) << "the mark rises first";
    seconds(0.4f);
    EXPECT_FLOAT_EQ(mark->getPositionY(), rest.y) << "then comes back and waits";
    // The map was given the address of a local item, so the search is withdrawn before that item
    // goes out of scope.
    map->setFindItem(nullptr);
}

// In the plain mode the player's quests mark the map before any search does.
TEST_F(WorldMapTileTest, ANormalQuestMarksItsMonstersFieldsOnlyInThePlainMode) {
    addFrame("worldmap_normal_quest_1.png");
    field(1, 1);
    // Setting the first monster to 0 takes the quest's target off this field, which makes it the
    // unmarked counterpart of the plain field.
    field(2, 1, 1, 0, {{"m1", "0"}});
    WorldMapPopup* map = start();
    auto* quest = new InfoQuestNormal();
    quest->setQuestType(1);
    quest->setQuestIdx(9001);
    UserInfo::getInstance().addQuestNormal(quest);
    // Drops the creator's reference. The list's own reference keeps the quest alive, so the count
    // of 1 expected after the redraw is the list's; a map that retained the quest would make it 2.
    quest->release();
    map->showWorldMapPopup(WorldMapPopup::NORMAL);
    EXPECT_EQ(quest->getReferenceCount(), 1u) << "the redraw keeps no hold on the player's quests";
    EXPECT_TRUE(map->getTile(1, 1)->getMark()->isVisible());
    EXPECT_EQ(map->getTile(1, 1)->getMark()->getSpriteFrameName(), "worldmap_normal_quest_1.png");
    EXPECT_FALSE(map->getTile(2, 1)->getMark()->isVisible());
    map->hidePopup();
    map->showWorldMapPopup(WorldMapPopup::MONSTER);
    EXPECT_FALSE(map->getTile(1, 1)->getMark()->isVisible()) << "only the plain mode shows quest marks";
    map->hidePopup();
    // The quests belong to the UserInfo singleton and would otherwise still be there for the next
    // test.
    UserInfo::getInstance().clearQuestNormals();
}

// The event-quest map points at the lowest-level field of the first rule that keeps any.
TEST_F(WorldMapTileTest, TheEventQuestMapTargetsTheLowestLevelFieldOfTheFirstRuleThatHolds) {
    field(1, 1, 1, 2, {{"level", "30"}});
    field(2, 1, 1, 2, {{"level", "10"}});
    field(3, 1, 1, 2, {{"level", "20"}});
    // Lower still, but with a best lap only the last rule keeps it.
    field(4, 1, 1, 2, {{"level", "5"}});
    record(4, 1)->setLapTime(40000);
    // Lowest of all, but not cleared: the first rule keeps the three cleared fields.
    field(5, 1, 1, 0, {{"level", "3"}});
    WorldMapPopup* map = start(1, 1);
    map->showWorldMapPopup(WorldMapPopup::EVENT_QUEST);
    // The first rule leaves levels 30, 10 and 20, so level 10 at (2,1) wins over the lower 5 and 3
    // that the rule passed by. The selection is compared by address: it is the loaded record
    // itself.
    EXPECT_EQ(map->getSelectedTile(), record(2, 1));
}

// A dungeon-grid tile takes each floor drawn on it; a floor whose picture the atlas lacks shows none.
TEST_F(WorldMapTileTest, ADungeonFloorWithoutItsPictureShowsNoEarlierGround) {
    // The field's f_idx, 801, ties it to the two floor rows loaded next. The first floor names
    // picture 102, which the atlas has; the second keeps its default, m201.png, which it lacks.
    field(7, 7, 3, 2, {{"f_idx", "801"}});
    ASSERT_TRUE(loader_kit::loadRow("dungeon", false, world_rows::floor(801, 1, 1, 1, {{"tile_num", "102"}})));
    ASSERT_TRUE(loader_kit::loadRow("dungeon", false, world_rows::floor(801, 2, 2, 1)));
    WorldMapPopup* map = start(7, 7);
    standInDungeon(801, 1, 1);
    map->showDungeonMapPopup();
    EXPECT_EQ(map->getDungeonTile(1, 1)->getGround()->getSpriteFrameName(), "m102.png");
    EXPECT_EQ(map->getDungeonTile(2, 1)->getGround()->getSpriteFrame(), nullptr) << "m201.png is not in the atlas";
    map->hidePopup();
    // This tile has already drawn m102.png. Changing its record to a number without a picture and
    // drawing again shows whether the old frame is dropped or left standing.
    map->getDungeonTile(1, 1)->getRecord()->setTileNum(555);
    map->showDungeonMapPopup();
    EXPECT_EQ(map->getDungeonTile(1, 1)->getGround()->getSpriteFrame(), nullptr);
    // The sprite stays visible with no frame: the tile is emptied, not hidden.
    EXPECT_TRUE(map->getDungeonTile(1, 1)->getGround()->isVisible());
    map->hidePopup();
    // The dungeon index sits in the UserInfo singleton, so it is set back to 0 for the tests that
    // follow.
    UserInfo::getInstance().fieldDungeonIdx = 0;
}

}  // namespace
