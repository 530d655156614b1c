// The main quest's auto-move: the mode each place gives, the planned path and the walk.
#include <gtest/gtest.h>

#include <cmath>

#include "battle_join_field.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/quests/info_quest_normal.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/field/cell_main_object.h"
#include "state/user_info.h"

namespace {

// Plans are made by setMainQuestAutoMoveType, which sets the mode and fills autoMovePath;
// moveUpdate then walks the leader along it. The tests run the two by hand, one step at a time,
// and read the mode from the shared UserInfo.
class BattleAutoMoveTest : public BattleJoinTest {
protected:
    void SetUp() override {
        BattleJoinTest::SetUp();
        // A fixed square, so the expected numbers can be worked out: its middle is (621, 621) and
        // the middle of its right edge is (1242, 621).
        scene()->getField()->setContentSize(platform::Size(1242.0f, 1242.0f));
        UserInfo& user = UserInfo::getInstance();
        user.setMainQuestAutoEnabled(true);
        // Must equal the index quest() gives its record, or the quest made by a test would not be
        // the current one.
        user.mainQuestIdx = 77;
        battle->setBattleState(Battle::kStateRunning);
    }
    // The auto-play switch and the mode live in a singleton and would carry over into later tests.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.setMainQuestAutoEnabled(false);
        user.setMainQuestAutoMoveType(0);
        if (object != nullptr) {
            // The scene lets go of the object before it leaves the field, so it is not left
            // pointing at a removed node.
            scene()->setMainObject(nullptr);
            object->removeFromParent();
        }
        BattleJoinTest::TearDown();
    }
    // The story's list adopts the record, so a test must not release it; the returned pointer is
    // only for reading or adjusting.
    InfoMainQuest* quest(int type, int x, int y, int count) {
        auto* made = new InfoMainQuest();
        made->setIdx(77);
        made->setQuestType(type);
        made->setQuestX(x);
        made->setQuestY(y);
        made->setQuestCount(count);
        GameManager::getInstance().story().mainQuestList.adopt(made);
        return made;
    }
    // The class and speed are set on the record before the actor is created from it; the snapshot
    // follows once the actor is placed.
    Character* member(int id, int classType, int equip, const platform::Vec2& at) {
        InfoUnit* record = BattleFieldTest::hero(id);
        record->setClassType(classType);
        record->setMoveSpeed(200);
        Character* actor = place(Character::create(record, true, CharacterNode::PLACE_FIELD, false), true, at);
        // The snapshot the battle's set-up takes; the walk reads its move speed.
        actor->setSaveData();
        actor->setEquip(equip);
        actor->setState(CharacterNode::STATE_IDLE);
        return actor;
    }
    static int mode() { return UserInfo::getInstance().getMainQuestAutoMoveType(); }
    // The quest's dungeon 9 at (20, 30) has one floor, a boss floor (field type 6), and the team
    // stands on it.
    void standOnBossFloor() {
        quest(6, 20, 30, 5);
        auto* dungeon = new InfoDungeon();
        dungeon->setIdx(9);
        dungeon->setX(20);
        dungeon->setY(30);
        auto* floor = new InfoWorldMap();
        floor->setX(1);
        floor->setY(1);
        floor->setFieldType(6);
        dungeon->addFloor(floor);
        GameManager::getInstance().world().dungeonMap.adopt(9, dungeon);
        addTile(20, 30, 3);
        // The last argument is the dungeon's index, the 9 given above.
        standAt(1, 1, 6, 9);
    }

    CellMainObject* object = nullptr;
};

// The same quest and field as in the test without an object further down; the object on the scene
// is what turns mode 0 into mode 3.
TEST_F(BattleAutoMoveTest, AQuestWithATalkingObjectWalksThereOnceTheFieldIsClear) {
    quest(1, 3, 4, 5);
    addTile(3, 4, 1);
    standAt(3, 4, 1);
    Character* leader = member(101, 2, 1, {600, 600});
    scene()->setLeaderCharacter(leader);
    object = CellMainObject::create();
    // Just outside the 1242 wide field, yet the path must still end in a cell, (22, 22).
    object->setPosition(1250, 1250);
    int taps = 0;
    object->setTouchCallback([&taps](CellMainObject*) { ++taps; });
    scene()->getField()->addChild(object);
    scene()->setMainObject(object);
    Character* enemy = place(Character::create(BattleFieldTest::monster(9), false, CharacterNode::PLACE_FIELD, false),
                             false, {900, 900});

    // The qualified name calls Battle's own version even if the test's battle class overrides it.
    battle->Battle::setMainQuestAutoMoveType();
    EXPECT_EQ(mode(), 3);
    ASSERT_FALSE(battle->autoMovePath.empty());
    EXPECT_EQ(battle->autoMovePath.front(), std::make_pair(22, 22));

    // Nobody walks while an enemy of the field shows.
    battle->moveUpdate(0.1f);
    EXPECT_EQ(leader->getPosition(), platform::Vec2(600, 600));
    // The enemy stays in the list and is only hidden, so it is its visibility that holds the walk
    // back.
    enemy->setCompulsionVisible(false);
    battle->moveUpdate(0.1f);
    EXPECT_NE(leader->getPosition(), platform::Vec2(600, 600));

    // Within reach the object is tapped once and the walk ends.
    leader->setPosition(1200, 1200);
    battle->moveUpdate(0.1f);
    battle->moveUpdate(0.1f);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(battle->autoMovePath.empty());
}

// The ranger is the scene's leader at first; the plan must hand the lead to the member of class 1,
// who wears equip 2.
TEST_F(BattleAutoMoveTest, ABossFloorCirclesWithATankerInTheLead) {
    standOnBossFloor();
    Character* ranger = member(101, 3, 1, {300, 300});
    member(102, 1, 2, {350, 300});
    scene()->setLeaderCharacter(ranger);
    place(Character::create(tableMonster(600, true), false, CharacterNode::PLACE_FIELD, false), false, {900, 900})
        ->setState(CharacterNode::STATE_IDLE);

    battle->Battle::setMainQuestAutoMoveType();
    EXPECT_EQ(mode(), 4);
    EXPECT_EQ(UserInfo::getInstance().getLocalLeaderEquip(), 2);
    ASSERT_EQ(battle->autoMovePath.size(), 36u);
    // On a boss floor the path holds positions, not cells. They lie on a circle around (621, 621)
    // with radius 621. The tolerance covers whole-number coordinates: cutting off less than 1 on
    // both axes moves a point by less than 1.42.
    for (const auto& [x, y] : battle->autoMovePath)
        EXPECT_NEAR(std::hypot(static_cast<double>(x) - 621.0, static_cast<double>(y) - 621.0), 621.0, 1.5);
}

TEST_F(BattleAutoMoveTest, AClearedQuestDungeonFloorWalksTowardTheNextFloor) {
    quest(6, 20, 30, 5);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(9);
    dungeon->setX(20);
    dungeon->setY(30);
    // Three floors in an L: one step right from (1, 1), then one step up in y to (2, 2).
    for (const auto& [x, y] : {std::make_pair(1, 1), std::make_pair(2, 1), std::make_pair(2, 2)}) {
        auto* floor = new InfoWorldMap();
        floor->setX(x);
        floor->setY(y);
        floor->setFieldType(4);
        dungeon->addFloor(floor);
    }
    GameManager::getInstance().world().dungeonMap.adopt(9, dungeon);
    addTile(20, 30, 3);
    standAt(1, 1, 4, 9);
    Character* leader = member(101, 1, 1, {600, 600});
    scene()->setLeaderCharacter(leader);

    battle->Battle::setMainQuestAutoMoveType();
    EXPECT_EQ(mode(), 1);
    // Floors count from 1 and the path from 0, so floor (2, 1) becomes (1, 0). The path covers the
    // floors from the one the team stands on to the last.
    const std::vector<std::pair<int, int>> path = {{0, 0}, {1, 0}, {1, 1}};
    EXPECT_EQ(battle->autoMovePath, path);

    // The next floor lies to the right: the leader heads for the right edge's middle.
    const float before = leader->getPosition().distance(platform::Vec2(1242, 621));
    battle->moveUpdate(0.1f);
    EXPECT_LT(leader->getPosition().distance(platform::Vec2(1242, 621)), before);
}

// No talking object is set, so there is nothing to walk to.
TEST_F(BattleAutoMoveTest, OnItsOwnFieldWithTheCountOpenTheHeroesFight) {
    quest(1, 3, 4, 5);
    addTile(3, 4, 1);
    standAt(3, 4, 1);
    // A leftover path, so that the check for an empty one proves the plan cleared it.
    battle->autoMovePath = {{1, 1}};
    battle->Battle::setMainQuestAutoMoveType();
    EXPECT_EQ(mode(), 0);
    EXPECT_TRUE(battle->autoMovePath.empty());
    EXPECT_TRUE(UserInfo::getInstance().getMainQuestAutoEnabled());
}

TEST_F(BattleAutoMoveTest, AtTheQuestDungeonsEntranceTheLeaderWalksToTheDoorAndAsksToJoin) {
    quest(6, 20, 30, 5);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(9);
    dungeon->setX(20);
    dungeon->setY(30);
    GameManager::getInstance().world().dungeonMap.adopt(9, dungeon);
    // The tile's field index ties the place to dungeon 9; the assertion below makes sure the scene
    // resolves it before anything is planned.
    addTile(20, 30, 3)->setFieldIdx(9);
    standAt(20, 30, 3);
    ASSERT_EQ(scene()->getCurrentDungeon(), dungeon);
    platform::Node* door = platform::Node::create();
    door->setPosition(1000, 600);
    scene()->getField()->addChild(door);
    scene()->setDungeonDoor(door);
    Character* leader = member(101, 1, 1, {300, 600});
    scene()->setLeaderCharacter(leader);
    MessageScreens& screens = PacketManager::screens();
    // The hook is shared by the whole process and the replacement writes to a local vector, so the
    // old one is put back before the test returns.
    const auto saved = screens.showDungeonJoinPopup;
    std::vector<std::pair<int, bool>> joins;
    screens.showDungeonJoinPopup = [&joins](int index, bool autoJoin) { joins.emplace_back(index, autoJoin); };

    battle->Battle::setMainQuestAutoMoveType();
    EXPECT_EQ(mode(), 2);
    ASSERT_FALSE(battle->autoMovePath.empty());
    // The path runs from the door's cell back to the leader's next one.
    EXPECT_EQ(battle->autoMovePath.front(), std::make_pair(18, 11));
    battle->moveUpdate(0.1f);
    EXPECT_GT(leader->getPositionX(), 300.0f);
    EXPECT_TRUE(joins.empty());

    // Now 50 from the door. Two updates must give one request, for index 0 with the automatic join
    // set.
    leader->setPosition(950, 600);
    battle->moveUpdate(0.1f);
    battle->moveUpdate(0.1f);
    EXPECT_EQ(joins, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_TRUE(battle->autoMovePath.empty());

    // Away from the quest's dungeon the entrance ends the quest's auto play instead.
    dungeon->setX(21);
    battle->Battle::setMainQuestAutoMoveType();
    EXPECT_EQ(mode(), 0);
    screens.showDungeonJoinPopup = saved;
    // Cleared before the node is removed, for the same reason as the main object in TearDown.
    scene()->setDungeonDoor(nullptr);
    door->removeFromParent();
}

// Mode 4 walks the circle and mode 5 waits; the leader's fight decides between them.
TEST_F(BattleAutoMoveTest, ABossCircleWaitsWhileTheLeaderIsNotFoughtAndGoesOnOnceItIs) {
    standOnBossFloor();
    Character* tanker = member(101, 1, 1, {621, 621});
    scene()->setLeaderCharacter(tanker);
    Character* boss =
        place(Character::create(tableMonster(600, true), false, CharacterNode::PLACE_FIELD, false), false, {900, 900});
    boss->setState(CharacterNode::STATE_IDLE);

    battle->Battle::setMainQuestAutoMoveType();
    ASSERT_EQ(mode(), 4);
    // Nobody fights the leader: the circle stops and waits.
    battle->moveUpdate(0.1f);
    EXPECT_EQ(mode(), 5);
    EXPECT_EQ(tanker->getPosition(), platform::Vec2(621, 621));
    battle->moveUpdate(0.1f);
    EXPECT_EQ(mode(), 5);

    // Fought back, the circle is planned again and walked.
    tanker->setTarget(boss);
    boss->setTarget(tanker);
    // This update only plans: all 36 points are still there afterwards. The next one walks.
    battle->moveUpdate(0.1f);
    EXPECT_EQ(mode(), 4);
    ASSERT_EQ(battle->autoMovePath.size(), 36u);
    // The walk takes its points from the back of the path, so the last entry is the next goal.
    const std::pair<int, int> next = battle->autoMovePath.back();
    battle->moveUpdate(0.1f);
    EXPECT_LT(tanker->getPosition().distance(platform::Vec2(static_cast<float>(next.first), static_cast<float>(next.second))),
              platform::Vec2(621, 621).distance(platform::Vec2(static_cast<float>(next.first), static_cast<float>(next.second))));
    // Neither actor may keep a pointer to the other into the tear-down.
    tanker->setTarget(nullptr);
    boss->setTarget(nullptr);
}

TEST_F(BattleAutoMoveTest, TheNormalQuestsAutoPlayEndsAwayFromItsMonstersField) {
    MessageScreens& screens = PacketManager::screens();
    const auto saved = screens.endedNormalQuestAuto;
    int ended = 0;
    screens.endedNormalQuestAuto = [&ended] { ++ended; };
    UserInfo& user = UserInfo::getInstance();
    user.setNormalQuestAutoEnabled(true);
    // The monster's number, 1005, is the index of the quest taken below; that match makes (3, 4)
    // the quest's field. The tile at (5, 4) has no monster.
    addTile(3, 4, 1)->setMonster(1, 1005);
    addTile(5, 4, 1);
    auto* taken = new InfoQuestNormal();
    taken->setQuestIdx(1005);
    user.addQuestNormal(taken);
    // Drops the test's own reference once the quest has been added to the user.
    taken->release();
    struct Case {
        int x;
        bool ends;
    };
    for (const Case& c : {Case{3, false}, Case{5, true}}) {
        SCOPED_TRACE(c.x);
        ended = 0;
        standAt(c.x, 4, 1);
        battle->Battle::setNormalQuestAuto();
        EXPECT_EQ(ended, c.ends ? 1 : 0);
    }
    // Without a quest taken the auto play has nothing to follow.
    user.clearQuestNormals();
    // Back on the monster's field, where the auto play went on before, so the missing quest alone
    // must end it.
    standAt(3, 4, 1);
    ended = 0;
    battle->Battle::setNormalQuestAuto();
    EXPECT_EQ(ended, 1);
    // Switched off, nothing is ended.
    user.setNormalQuestAutoEnabled(false);
    ended = 0;
    battle->Battle::setNormalQuestAuto();
    EXPECT_EQ(ended, 0);
    // The replacement counts in a local variable, so it must not stay installed after the test.
    screens.endedNormalQuestAuto = saved;
}

}  // namespace
