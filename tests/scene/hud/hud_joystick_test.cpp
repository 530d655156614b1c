/*
 * Checks where the HUD's movement pad rests and how its callback drives the leader character. The
 * drag test puts a leader into the battle first, then calls joystickCallback directly and reads
 * the leader's state after each call.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/main_scene_fixture.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_joystick.h"

namespace {

using platform::Vec2;
using scene_test::MainSceneTest;
using ZubNode::ZubJoystick;

TEST_F(MainSceneTest, TheMovementPadRestsLowOnTheLeftAndStaysShown) {
    runGameScene();
    ZubJoystick* pad = hud()->getJoystick();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getParent(), hud());
    EXPECT_EQ(pad->getLocalZOrder(), 0);
    // The pad itself is fully transparent, yet its base must still count as visible below.
    EXPECT_EQ(pad->getOpacity(), 0);
    EXPECT_EQ(pad->getTouchType(), ZubJoystick::TYPE_FIXED);
    EXPECT_EQ(pad->getJoystickPosition(), Vec2(110, 355));
    EXPECT_TRUE(pad->getBase()->isVisible());
    EXPECT_EQ(pad->getBase()->getPosition(), Vec2(110, 355));
}

TEST_F(MainSceneTest, DraggingThePadWalksTheLeaderByHandAndReleasingStopsIt) {
    GameScene* scene = runGameScene();
    auto* hero = new InfoUnit();
    hero->setIdx(101);
    // The actor holds its record from here on.
    Character* leader = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
    // new gave this test one reference. It is released only after create has taken its own,
    // otherwise the record would be freed too early.
    static_cast<platform::Ref*>(hero)->release();
    ASSERT_NE(leader, nullptr);
    scene->getBattle()->addChild(leader);
    scene->getBattle()->addMyTeam(leader);
    ASSERT_EQ(scene->getLeaderCharacter(), leader);
    // Starting from idle makes the later change to follow the result of the drag.
    leader->changeAnimation(CharacterNode::STATE_IDLE, true);

    GameSceneUI* ui = hud();
    ui->joystickCallback(ZubJoystick::STATE_DRAGGED, support::kFrame, 90.0f, 1.0f);
    EXPECT_EQ(leader->getState(), CharacterNode::STATE_FOLLOW);
    ui->joystickCallback(ZubJoystick::STATE_RELEASED, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(leader->getState(), CharacterNode::STATE_IDLE);

    // While the scene moves to another field the pad is not heard.
    scene->setMoveProcessing(true);
    // The arguments repeat the first drag, so only the move flag can explain why the leader stays
    // idle.
    ui->joystickCallback(ZubJoystick::STATE_DRAGGED, support::kFrame, 90.0f, 1.0f);
    EXPECT_EQ(leader->getState(), CharacterNode::STATE_IDLE);
    scene->setMoveProcessing(false);
}

}  // namespace
