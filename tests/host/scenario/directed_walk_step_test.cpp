/*
 * Drives DirectedWalkStep against a field scene: a leader is placed, an exit marker is opened, and
 * a walk is started in a direction given by number. The start call answers 0 for a walk begun, 1
 * for a hidden or locked exit, and -1 for a missing leader or an unknown direction. A begun walk
 * then goes on as the test steps frames, until the scene starts its move to the next field. The
 * walk is reached through static calls, not through the fixture, so it has to be stopped after
 * each test.
 */
#include "scenario/directed_walk_step.h"

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "scene/field_move_fixture.h"

namespace {

using scene_test::FieldMoveTest;

class DirectedWalkStepTest : public FieldMoveTest {
protected:
    void TearDown() override {
        // Comes before the base class's teardown, so that no walk is still going while the scene
        // is taken down.
        DirectedWalkStep::stop();
        FieldMoveTest::TearDown();
    }

    Character* addLeader(float x, float y) {
        hero.setIdx(101);
        hero.setMoveSpeed(300);
        Character* leader = Character::create(&hero, true, CharacterNode::PLACE_FIELD, false);
        scene->getBattle()->addMyTeam(leader);
        scene->getField()->addChild(leader);
        // The snapshot the battle's set-up takes; the walk reads its move speed.
        leader->setSaveData();
        leader->setPosition(x, y);
        leader->setState(CharacterNode::STATE_IDLE);
        // Clears the leader the scene has noted, so getLeaderCharacter has to find the character
        // just added by itself.
        scene->setLeaderCharacter(nullptr);
        return leader;
    }

    // The right exit shown and open, as the portals draw it.
    platform::Node* openRightExit() {
        platform::Node* right = scene->getExitMarker(0);
        right->setVisible(true);
        right->setTag(1);
        return right;
    }

    // A member and not a local of addLeader: its address goes to Character::create and stays valid
    // through TearDown.
    InfoUnit hero;
};

TEST_F(DirectedWalkStepTest, TheLeaderWalksInStateNineIntoTheExitAndTheMoveStarts) {
    addField(12, 7, 1, 2);
    addField(13, 7, 1, 3);
    standAt(12, 7);
    Character* leader = addLeader(621.0f, 621.0f);
    ASSERT_EQ(scene->getLeaderCharacter(), leader);
    openRightExit();

    ASSERT_EQ(DirectedWalkStep::start(0), 0);
    stepSeconds(0.1f);
    EXPECT_EQ(leader->getState(), CharacterNode::STATE_FOLLOW);
    EXPECT_GT(leader->getPositionX(), 621.0f) << "toward the right edge";
    EXPECT_NEAR(leader->getPositionY(), 621.0f, 2.0f);
    // At most 1200 frames, 20 seconds of game time, so a walk that never arrives fails the next
    // check instead of looping forever.
    for (int frame = 0; frame < 60 * 20 && !scene->getMoveProcessing(); ++frame) stepSeconds(1.0f / 60.0f);
    EXPECT_TRUE(scene->getMoveProcessing());
    EXPECT_EQ(UserInfo::getInstance().fieldX, 13);
    EXPECT_FALSE(DirectedWalkStep::walking()) << "the walk ends once the move starts";
}

TEST_F(DirectedWalkStepTest, AHiddenOrLockedExitOrAMissingLeaderStartsNoWalk) {
    addField(12, 7, 1, 2);
    standAt(12, 7);
    EXPECT_EQ(DirectedWalkStep::start(0), -1) << "no leader";
    addLeader(621.0f, 621.0f);
    platform::Node* right = scene->getExitMarker(0);
    const struct {
        const char* what;
        int direction;
        bool visible;
        int tag;
        int result;
    } cases[] = {
        {"hidden", 0, false, 1, 1},
        {"locked", 0, true, 0, 1},
        {"no such direction", 4, true, 1, -1},
        {"below every direction", -1, true, 1, -1},
        {"shown and open", 0, true, 1, 0},
    };
    // Both bad directions keep the exit visible with tag 1, so only the number can be what refuses
    // them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        right->setVisible(c.visible);
        right->setTag(c.tag);
        EXPECT_EQ(DirectedWalkStep::start(c.direction), c.result);
        EXPECT_EQ(DirectedWalkStep::walking(), c.result == 0);
        DirectedWalkStep::stop();
    }
}

}  // namespace
