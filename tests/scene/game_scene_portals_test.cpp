/*
 * Checks what GameScene shows around the player's field: exit markers on the four sides, entrances
 * to special places, the way out of a dungeon and the effects of a cleared field. A test builds
 * fields and dungeons in the GameManager tables, puts the player there, calls a draw method and
 * reads visibility, position and animation names from the nodes. The draw methods work from the
 * current map, the current field type, the current dungeon and UserInfo, so these must be set
 * before drawing. Changing a record afterwards shows only with the next draw call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/pub/info_pub.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"
#include "data/pub/pub_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map_object.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/field_move_fixture.h"
#include "support/pub_map_rows.h"

namespace {

using scene_test::FieldMoveTest;

// Adds to the movement fixture the dungeon and pub records, plus readers that turn skeleton state
// into strings that are easy to compare.
class PortalTest : public FieldMoveTest {
protected:
    void SetUp() override {
        FieldMoveTest::SetUp();
        // Saved after the base setup, so TearDown returns to the values this test really started
        // with.
        savedQuest = UserInfo::getInstance().mainQuestIdx;
        savedPubLevel = UserInfo::getInstance().getPubLV();
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = savedQuest;
        user.setPubLV(savedPubLevel);
        GameManager& data = GameManager::getInstance();
        data.world().dungeonMap.clear();
        data.world().worldMapObjectList.clear();
        data.pub().pubList.clear();
        // Some tests hand the scene a dungeon out of the map cleared above. The pointer is dropped
        // while the scene still exists, before the base class tears down.
        scene->setCurrentDungeon(nullptr);
        FieldMoveTest::TearDown();
    }

    // Gives the name of the animation now running on a track. A missing skeleton or an idle track
    // gives an empty string, so a wrong state shows up as a failed comparison and not as a crash.
    // Markers and grounds use track 1, while entrance openings and icons are read from track 0.
    static std::string playing(platform::SkeletonAnimation* skeleton, int track = 1) {
        const platform::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(track) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }
    // Looks one entry past the running one on the same track, which is where a follow-up animation
    // waits. Empty when nothing is queued.
    static std::string queued(platform::SkeletonAnimation* skeleton, int track = 1) {
        const platform::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(track) : nullptr;
        return entry != nullptr && entry->getNext() != nullptr ? entry->getNext()->getAnimationName() : std::string();
    }
    // The visible markers as "direction:animation", in direction order; tag 1 on each.
    std::vector<std::string> shownExits() const {
        std::vector<std::string> out;
        // The index stands for a side: 0 is right (x + 1), 1 left (x - 1), 2 down (y + 1) and 3 up
        // (y - 1). From (12, 7), the field (13, 7) is thus behind marker 0 and (12, 8) behind
        // marker 2.
        for (int direction = 0; direction < 4; ++direction) {
            const platform::Node* marker = scene->getExitMarker(direction);
            EXPECT_EQ(marker->getTag(), marker->isVisible() ? 1 : 0) << direction;
            if (marker->isVisible())
                out.push_back(std::to_string(direction) + ":" + playing(scene->getExitMarkerSkeleton(direction)));
        }
        return out;
    }

    // Dungeon `index`, entered from the world field (20, 20), with floors of type 4 at the points.
    InfoDungeon* addDungeon(int index, const std::vector<std::pair<int, int>>& floors) {
        addField(20, 20, 3, 2);
        auto* dungeon = new InfoDungeon();
        dungeon->setIdx(index);
        dungeon->setX(20);
        dungeon->setY(20);
        for (const auto& [x, y] : floors) {
            auto* floor = new InfoWorldMap();
            floor->setX(x);
            floor->setY(y);
            floor->setFieldType(4);
            dungeon->addFloor(floor);
        }
        // The map takes the record over under its index. The returned pointer is for changing
        // floors during the test and must not be used after dungeonMap.clear().
        GameManager::getInstance().world().dungeonMap.adopt(index, dungeon);
        return dungeon;
    }
    // Puts the player on a floor without a walk. The dungeon must have been added before, since
    // the current map is looked up from the position written here.
    void enterDungeon(int index, int x, int y) {
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = index;
        user.fieldX = x;
        user.fieldY = y;
        scene->setCurrentWorldMapData();
        // Read after the lookup: before it, getCurrentWorldMap would still give the field the
        // player was on.
        scene->setCurrentFieldType(scene->getCurrentWorldMap()->getFieldType());
    }

    int savedQuest = 0;
    int savedPubLevel = 0;
};

// The field has neighbours to the right and below, and none to the left or above, so markers 1 and
// 3 stay hidden. The right one is locked while this field is in state 1 and the neighbour in state
// 0. The lower neighbour is already in state 2 and its exit is open from the start.
TEST_F(PortalTest, AWorldExitIsLockedUntilTheFieldIsClearedAndAbsentWhereNoFieldIs) {
    InfoWorldMap* here = addField(12, 7, 1, 1);
    addField(13, 7, 1, 0);
    addField(12, 8, 1, 2);
    standAt(12, 7);
    scene->drawPortal();
    EXPECT_EQ(shownExits(), (std::vector<std::string>{"0:animation_right_lock", "2:animation_down"}));
    // The field is 1242 wide and 621 is its half: the right marker sits at the middle of the right
    // edge, the lower one at the middle of the bottom edge.
    EXPECT_EQ(scene->getExitMarker(0)->getPosition(), platform::Vec2(1242, 621));
    EXPECT_EQ(scene->getExitMarker(2)->getPosition(), platform::Vec2(621, 0));

    here->setState(2);
    scene->drawPortal();
    EXPECT_EQ(shownExits(), (std::vector<std::string>{"0:animation_right", "2:animation_down"}));

    // shownExits also checks the tags, so hiding has to set them back to 0 along with the
    // visibility.
    scene->hidePortal();
    EXPECT_TRUE(shownExits().empty());
}

TEST_F(PortalTest, DungeonExitsOpenOnceThenLoopAndTheBossDungeonUsesItsOwnSet) {
    // 720 is the dungeon with its own animation set; 5 stands for an ordinary one.
    for (int index : {720, 5}) {
        SCOPED_TRACE(index);
        addDungeon(index, {{3, 3}, {3, 2}, {2, 3}});
        enterDungeon(index, 3, 3);
        scene->drawPortal();
        // Holds for the opened exits only. The locked names follow another pattern in each set:
        // boss_left_close against animation_left_lock.
        const std::string boss = index == 720 ? "boss_" : "dungeon_";
        // Not cleared: every exit that leads somewhere is shown locked.
        EXPECT_EQ(shownExits(), (std::vector<std::string>{
                                    "1:" + (index == 720 ? std::string("boss_left_close") : "animation_left_lock"),
                                    "3:" + (index == 720 ? std::string("boss_up_close") : "animation_up_lock")}));
        scene->getCurrentWorldMap()->setState(2);
        scene->drawPortal();
        EXPECT_EQ(shownExits(), (std::vector<std::string>{"1:" + boss + "left_open", "3:" + boss + "up_open"}));
        platform::SkeletonAnimation* up = scene->getExitMarkerSkeleton(3);
        // Opening plays once and the looping state waits behind it, so right after the draw both
        // can be seen on the track: up_open running and up_ing queued.
        EXPECT_EQ(queued(up), boss + "up_ing");
        // Long enough for the opening to finish, after which the queued animation takes over and
        // repeats.
        stepSeconds(1.1f);
        EXPECT_EQ(playing(up), boss + "up_ing");
        EXPECT_TRUE(up->getCurrent(1)->getLoop());
        // The next round builds another dungeon at the same world field (20, 20), so the first
        // must be gone by then.
        GameManager::getInstance().world().dungeonMap.clear();
    }
}

TEST_F(PortalTest, TheLastBossFloorShowsNoExitAndItsWayOutOnlyOnceCleared) {
    InfoDungeon* dungeon = addDungeon(5, {{3, 3}, {3, 2}});
    // Type 6 makes this the last boss floor. The floor at (3, 2) stays as a neighbour that would
    // give an exit marker on a floor of type 4, so the empty list below is due to the type and not
    // to a missing floor.
    dungeon->getMapInfo(3, 3)->setFieldType(6);
    enterDungeon(5, 3, 3);
    scene->drawPortal();
    scene->drawPortalDungeonOut();
    EXPECT_TRUE(shownExits().empty());
    EXPECT_FALSE(scene->getPortalNode()->isVisible());

    // State 2 brings up the way out, but still no exit marker.
    scene->getCurrentWorldMap()->setState(2);
    scene->drawPortal();
    scene->drawPortalDungeonOut();
    EXPECT_TRUE(shownExits().empty());
    ASSERT_TRUE(scene->getPortalNode()->isVisible());
    EXPECT_FLOAT_EQ(scene->getPortalNode()->getPositionX(), 621.0f);
    // 683.1 is 0.55 of the field size 1242, and the x of 621 is its half.
    EXPECT_FLOAT_EQ(scene->getPortalNode()->getPositionY(), 683.1f);
    EXPECT_EQ(playing(scene->getPortalWaySkeleton()), "dungeon_out_open");
    EXPECT_EQ(queued(scene->getPortalWaySkeleton()), "dungeon_out_ing");
}

TEST_F(PortalTest, ThePubShowsOnlyItsDoorWhereItsMapPutsIt) {
    const struct {
        const char* map;
        float x;
    } maps[] = {{"01_map", 120}, {"02_map", 190}, {"03_map", 370}, {"other", 621}};
    // The row is changed in place for each map name, and drawPortal has to read it again each
    // time.
    InfoWorldMapObject* row = support::addPubMapRow(2, 900);
    addField(1115, 1115, 108, 2);
    // An open neighbour to the right, which would give marker 0 on a world field. The pub must not
    // show it, and its door appears below although no field was added there.
    addField(1116, 1115, 1, 2);
    standAt(1115, 1115);
    for (const auto& c : maps) {
        SCOPED_TRACE(c.map);
        row->setObj(c.map);
        scene->drawPortal();
        // The map name moves the door along the bottom edge only. A name outside the three known
        // ones puts it in the middle, at 621.
        EXPECT_EQ(shownExits(), std::vector<std::string>{"2:animation_down"});
        EXPECT_EQ(scene->getExitMarker(2)->getPosition(), platform::Vec2(c.x, 0));
    }
}

TEST_F(PortalTest, EachEntranceFieldShowsItsOwnEntrance) {
    const struct {
        int type;
        const char* open;
        const char* ground;
    } entrances[] = {{7, "tower_open", "tower_ground"},           {13, "defense_open", "defense_ground"},
                     {15, "dungeon_open13", "dungeon_ground13"},  {19, "zuvuvor_open", "zuvuvor_ground"},
                     {21, "piruescape_open", "piruescape_ground"}, {116, "tribe_open", "tribe_ground"},
                     {103, "2nd_event2", "2nd_event_open"}};
    InfoWorldMap* field = addField(12, 7, 1, 2);
    standAt(12, 7);
    for (const auto& c : entrances) {
        SCOPED_TRACE(c.type);
        // The type is kept twice, in the field's record and in the scene. Both are changed
        // together so that they agree when the entrance is drawn.
        field->setFieldType(c.type);
        scene->setCurrentFieldType(c.type);
        scene->drawPortalDungeonJoin();
        EXPECT_TRUE(scene->getEntranceOpenA()->isVisible());
        EXPECT_TRUE(scene->getEntranceGroundA()->isVisible());
        EXPECT_TRUE(scene->getEntranceTouchA()->isVisible());
        // These entrances use the A set of nodes alone; the B set belongs to the second door of
        // the hatchery.
        EXPECT_FALSE(scene->getEntranceOpenB()->isVisible());
        EXPECT_EQ(playing(scene->getEntranceOpenA(), 0), c.open);
        EXPECT_EQ(playing(scene->getEntranceGroundA()), c.ground);
        EXPECT_FLOAT_EQ(scene->getEntranceOpenA()->getScale(), c.type == 103 ? 2.0f : 2.25f);
        // 1242 * 0.575 is 714.15, and the touch node lies 126 below that, at 588.15.
        EXPECT_EQ(scene->getEntranceTouchA()->getPosition(), platform::Vec2(621, 1242 * 0.575f - 126));
        // The draw order comes from the height: 2000 - 714.15 is 1285.85, cut to 1285. A node
        // standing lower gets a larger value and is drawn in front.
        EXPECT_EQ(scene->getEntranceOpenA()->getLocalZOrder(), static_cast<int>(2000 - 1242 * 0.575f));
        // Only the GM raid entrance talks.
        EXPECT_EQ(scene->getEntranceTouchA()->getChildByName("GM_OVER_LAYER") != nullptr, c.type == 103);
    }
    // The loop ended on type 103, so its speech layer is still attached here. Moving on to a plain
    // field must remove that layer as well as hide the nodes.
    field->setFieldType(1);
    scene->setCurrentFieldType(1);
    scene->drawPortalDungeonJoin();
    EXPECT_FALSE(scene->getEntranceOpenA()->isVisible());
    EXPECT_FALSE(scene->getEntranceTouchA()->isVisible());
    EXPECT_EQ(scene->getEntranceTouchA()->getChildByName("GM_OVER_LAYER"), nullptr);
}

// The image has to be written before the entrance is drawn, as its height decides where the line
// stands.
TEST_F(PortalTest, TheGMRaidSpeechStandsItsLineOnTheBubbleImageAndOnlyResizesTheBubbleAfter) {
    // A bubble image 40 high: the line stands at 0.65 of that before the bubble takes its 55.
    resources.writePng("res/ui/common/common_id_talkbg_2.png", 60, 40);
    addField(12, 7, 103, 2);
    standAt(12, 7);
    scene->setCurrentFieldType(103);
    scene->drawPortalDungeonJoin();
    platform::Node* speech = scene->getEntranceTouchA()->getChildByName("GM_OVER_LAYER");
    ASSERT_NE(speech, nullptr);
    // The bubble is the first child of the speech layer, and the text line is the bubble's only
    // child.
    auto* bubble = dynamic_cast<platform::Scale9Sprite*>(speech->getChildren().at(0));
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(bubble->getChildrenCount(), 1u);
    platform::Node* line = bubble->getChildren().at(0);
    EXPECT_FLOAT_EQ(line->getPositionX(), 10.0f);
    // 40 * 0.65 is 26. Taken from the final height of 55 it would be 35.75, so this tells the two
    // orders apart.
    EXPECT_FLOAT_EQ(line->getPositionY(), 40.0f * 0.65f);
    EXPECT_FLOAT_EQ(bubble->getContentSize().height, 55.0f);
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, line->getContentSize().width + 25.0f);

    // Wait 1 s, fade in 0.5 s, wait 2 s, fade out 0.5 s: then the next line, in the same place.
    stepSeconds(4.1f);
    EXPECT_FLOAT_EQ(line->getPositionY(), 40.0f * 0.65f);
    EXPECT_FLOAT_EQ(bubble->getContentSize().height, 55.0f);
    // The four phases add up to 4.0 s, so after 4.1 s the line has changed. The width is measured
    // against the new text, while height and position stay as they were.
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, line->getContentSize().width + 25.0f);
}

TEST_F(PortalTest, TheHatcheryShowsBothDoorsWithTheirIconsAndNoGround) {
    // Both icon animations live in one skeleton, which must be there before the doors are drawn.
    writeSkeleton("res/ui/effect/icon_touch", {"icon_carrot", "icon_egg"});
    addField(12, 7, 10, 2);
    standAt(12, 7);
    scene->setCurrentFieldType(10);
    scene->drawPortalDungeonJoin();
    // Drawn twice on purpose, for the check below that each door still has a single child.
    scene->drawPortalDungeonJoin();
    EXPECT_FALSE(scene->getEntranceGroundA()->isVisible());
    EXPECT_FALSE(scene->getEntranceGroundB()->isVisible());
    const struct {
        platform::SkeletonAnimation* open;
        platform::Node* touch;
        float x;
        const char* animation;
        // The doors stand evenly to both sides of the middle: 1242 * 0.22 is 273.24 and 1242 *
        // 0.78 is 968.76, each 347.76 away from 621.
        const char* icon;
    } doors[] = {{scene->getEntranceOpenA(), scene->getEntranceTouchA(), 1242 * 0.22f, "carrot_open", "icon_carrot"},
                 {scene->getEntranceOpenB(), scene->getEntranceTouchB(), 1242 * 0.78f, "hatchery_open", "icon_egg"}};
    for (const auto& door : doors) {
        SCOPED_TRACE(door.animation);
        EXPECT_TRUE(door.open->isVisible());
        EXPECT_TRUE(door.touch->isVisible());
        EXPECT_EQ(door.open->getPosition(), platform::Vec2(door.x, 1000));
        EXPECT_EQ(door.touch->getPosition(), platform::Vec2(door.x, 1000 - 126));
        EXPECT_EQ(playing(door.open, 0), door.animation);
        // A redraw replaces the icon rather than adding another.
        ASSERT_EQ(door.open->getChildren().size(), 1u);
        auto* icon = dynamic_cast<platform::SkeletonAnimation*>(door.open->getChildren().front());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(playing(icon, 0), door.icon);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    }
}

TEST_F(PortalTest, ADungeonEntranceTakesItsLookFromTheAreaAndTheBossDungeonOpensAfterQuest97) {
    InfoWorldMap* field = addField(12, 7, 3, 2);
    standAt(12, 7);
    scene->setCurrentFieldType(3);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(5);
    GameManager::getInstance().world().dungeonMap.adopt(5, dungeon);
    // Set directly, without entering: the player stands outside, on the entrance field of type 3.
    scene->setCurrentDungeon(dungeon);
    const struct {
        int objNum;
        const char* open;
        const char* ground;
    } areas[] = {{150, "dungeon_open", "dungeon_ground"},     {820, "dungeon_open9", "dungeon_ground9"},
                 {100000, "dungeon_open11", "dungeon_ground11"}, {130000, "dungeon_open15", "dungeon_ground15"},
                 {1400, "dungeon_open11", "dungeon_ground11"}};
    for (const auto& c : areas) {
        SCOPED_TRACE(c.objNum);
        field->setObjNum(c.objNum);
        scene->drawPortalDungeonJoin();
        EXPECT_TRUE(scene->getEntranceOpenA()->isVisible());
        EXPECT_EQ(playing(scene->getEntranceOpenA(), 0), c.open);
        EXPECT_EQ(playing(scene->getEntranceGroundA()), c.ground);
    }
    // The field still has object number 1400 from the last area, yet set 8 is expected: index 720
    // goes before the area.
    dungeon->setIdx(720);
    // Quest 97 itself still shows the closed door; the step to 98 opens it. The ground is the same
    // in both cases.
    for (const auto& [quest, open] : {std::pair{97, "dungeon_closed8"}, std::pair{98, "dungeon_open8"}}) {
        UserInfo::getInstance().mainQuestIdx = quest;
        scene->drawPortalDungeonJoin();
        EXPECT_EQ(playing(scene->getEntranceOpenA(), 0), open) << quest;
        EXPECT_EQ(playing(scene->getEntranceGroundA()), "dungeon_ground8");
    }
    // Without its dungeon record the entrance stays hidden.
    scene->setCurrentDungeon(nullptr);
    scene->drawPortalDungeonJoin();
    EXPECT_FALSE(scene->getEntranceOpenA()->isVisible());
}

// A one-floor dungeon whose boss floor is already cleared, so the clear effects can be drawn
// directly.
TEST_F(PortalTest, AClearedDungeonShakesTheFieldUntilTheNextRedraw) {
    InfoDungeon* dungeon = addDungeon(5, {{3, 3}});
    dungeon->getMapInfo(3, 3)->setFieldType(6);
    dungeon->getMapInfo(3, 3)->setState(2);
    enterDungeon(5, 3, 3);
    platform::Node* ground = scene->getField();
    // The resting height, taken before the shake starts, is what both later comparisons refer to.
    const float y0 = ground->getPositionY();
    scene->drawClearDungeon();
    EXPECT_TRUE(scene->getDungeonStoneSkeleton()->isVisible());
    EXPECT_EQ(playing(scene->getDungeonStoneSkeleton()), "animation");
    // drawClearDungeon brings up the way out too; the test does not call drawPortalDungeonOut.
    EXPECT_TRUE(scene->getPortalNode()->isVisible());
    // One short frame is stepped, enough to catch the shake about 8 below the resting height. The
    // marker layer has to move along, or the exits would slip against the ground.
    platform::Director::getInstance()->step(0.034f);
    EXPECT_NEAR(ground->getPositionY(), y0 - 8.0f, 0.5f);
    EXPECT_NEAR(scene->getExitMarkerLayer()->getPositionY(), y0 - 8.0f, 0.5f);

    scene->setFieldSetting();
    // Stopping the action matters as much as resetting the height, since a shake still running
    // would move the field again on the next frame.
    EXPECT_EQ(ground->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(ground->getPositionY(), y0);
}

TEST_F(PortalTest, TheClearMarkPlaysOnceAndHides) {
    addField(12, 7, 1, 1);
    standAt(12, 7);
    platform::SkeletonAnimation* mark = scene->getClearParticleSkeleton();
    // True plays the mark and false hides it at once. No dungeon is set yet, so the ordinary
    // animation is expected.
    scene->removeClearObject(true);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(playing(mark), "animation_clear");
    stepSeconds(1.1f);
    EXPECT_FALSE(mark->isVisible());

    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(720);
    GameManager::getInstance().world().dungeonMap.adopt(720, dungeon);
    scene->setCurrentDungeon(dungeon);
    scene->removeClearObject(true);
    EXPECT_EQ(playing(mark), "animation_boss_clear");
    // The boss mark was started just before and no time has passed, so this hides it in the middle
    // of its animation.
    scene->removeClearObject(false);
    EXPECT_FALSE(mark->isVisible());
}

// Each played clear mark counts one for achievement 14, on world fields and contents, never inside
// a numbered dungeon nor on a pub-dungeon floor; a hidden mark counts nothing.
TEST_F(PortalTest, APlayedClearMarkCountsTheClearOutsideDungeonsAndPubFloors) {
    auto* clears = new InfoAchievement();
    clears->setIdx(14);
    AchievementLevel level;
    level.titleKey = "ach_title";
    // A target far above the two clears counted here.
    level.questCount = 100;
    clears->addLevel(level);
    GameManager::getInstance().quests().achievementList.adopt(clears);
    UserInfo& user = UserInfo::getInstance();
    // The counts are running totals, so the order of the rows matters: 1, then three rows that add
    // nothing, then 2. The last row also returns dungeon and floor to 0.
    const struct {
        const char* place;
        int dungeon;
        int pubFloor;
        bool played;
        std::int64_t count;
    } cases[] = {{"world field", 0, 0, true, 1},   {"world field, hidden", 0, 0, false, 1},
                 {"numbered dungeon", 31, 0, true, 1}, {"pub floor", 0, 2, true, 1},
                 {"world field again", 0, 0, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        user.fieldDungeonIdx = c.dungeon;
        user.setPubDungeonFloorNum(c.pubFloor);
        scene->removeClearObject(c.played);
        EXPECT_EQ(clears->getCount(), c.count);
    }
    GameManager::getInstance().quests().achievementList.clear();
}

TEST_F(PortalTest, TheRedrawDrawsTheExitsAndEntrancesBeforeTheBlockedAreas) {
    addField(12, 7, 7, 2);
    addField(13, 7, 1, 2);
    standAt(12, 7);
    // One call has to do it all: the test calls neither drawPortal nor drawPortalDungeonJoin, so
    // the exit and the tower entrance seen below come from drawMap.
    scene->drawMap();
    EXPECT_EQ(shownExits(), std::vector<std::string>{"0:animation_right"});
    EXPECT_TRUE(scene->getEntranceOpenA()->isVisible());
    EXPECT_EQ(playing(scene->getEntranceOpenA(), 0), "tower_open");
    ASSERT_FALSE(scene->getBlockedAreas().empty());
    // The area runs from 400 to 900 across and from 650 to 950 up, and must be the first in the
    // list.
    EXPECT_EQ(scene->getBlockedAreas().front(), platform::Rect(400, 650, 500, 300));
}

}  // namespace
