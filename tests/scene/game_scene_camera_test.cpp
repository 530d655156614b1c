/*
 * Moves the game scene's field with made-up points, touches and time steps and compares the
 * outcome with worked numbers. For the leader, processMove places the field root so that a ground
 * point comes to the middle of the screen, within the limits of the field's edges. In the park,
 * drags change a scroll target, and moveField carries a fling on frame by frame after the release.
 * The same moveField also brings the leader's marks up to date, so those tests change a target,
 * step one frame and then look. Lane drops and the zoom animation are checked on the same scene.
 */
#include <gtest/gtest.h>

#include <array>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "platform/input/touch.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/layer.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/field_move_fixture.h"
#include "support/frame_stepper.h"

namespace {

using CameraTest = scene_test::FieldMoveTest;

// A ground point's height in the root is the ground's y plus the point's y: 808 + 621 = 1429. At
// scale 0.8 that is 1143.2, and 667, half the screen's height of 1334, less 1143.2 gives -476.2.
// Sideways the point is the ground's middle, so the root stays at 375.
TEST_F(CameraTest, TheCameraPutsTheLeadersPointAtTheScreensMiddle) {
    scene->getFieldRoot()->setScale(0.8f);
    // One pass with a top bar and one with a null pointer in its place. Both give the same
    // position, because the point lies well inside the field and the bar's height matters only at
    // the lower edge.
    for (bool topBar : {true, false}) {
        SCOPED_TRACE(topBar ? "below the top bar" : "before the top bar");
        platform::Node* bar = hud()->topBar;
        if (topBar && bar != nullptr) bar->setContentSize(platform::Size(750.0f, 70.0f));
        if (!topBar) hud()->topBar = nullptr;
        scene->processMove(platform::Vec2(621.0f, 621.0f));
        EXPECT_NEAR(scene->getFieldRoot()->getPositionX(), 375.0f, 0.01f);
        EXPECT_NEAR(scene->getFieldRoot()->getPositionY(), -476.2f, 0.01f);
        // The mask takes the point itself, in ground coordinates, without the root's scale or
        // offset.
        EXPECT_EQ(scene->getDungeonMask()->getPosition(), platform::Vec2(621.0f, 621.0f));
        // Put back in each pass, so the HUD does not keep the null pointer.
        hud()->topBar = bar;
    }
}

TEST_F(CameraTest, ParkDragsScrollTheCameraAndAFastSwipeFlings) {
    UserInfo& user = UserInfo::getInstance();
    // The pair 1111, 1111 puts the user in the park, where the layer takes the touch. With 12, 7
    // at the end of the test it declines it.
    user.fieldX = 1111;
    user.fieldY = 1111;
    // Dragging right lowers the target point for point. Five steps of 3 take 1200 to 1185 and
    // remain a plain drag; five steps of 4 take it to 1180 and turn into a fling on release.
    const struct {
        float step;
        float target;
        bool fling;
    } cases[] = {{3.0f, 1185.0f, false}, {4.0f, 1180.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        scene->parkScrollTarget = platform::Vec2(1200.0f, 200.0f);
        platform::Touch* touch = platform::Touch::create(0, platform::Vec2(300.0f, 600.0f));
        ASSERT_TRUE(static_cast<platform::Layer*>(scene)->onTouchBegan(touch, nullptr));
        for (int k = 1; k <= 5; ++k) {
            touch->moveTo(platform::Vec2(300.0f + c.step * static_cast<float>(k), 600.0f));
            scene->onTouchMoved(touch, nullptr);
        }
        EXPECT_FLOAT_EQ(scene->parkScrollTarget.x, c.target);
        scene->onTouchEnded(touch, nullptr);
        EXPECT_EQ(scene->parkFlingActive, c.fling);
        if (!c.fling) continue;
        // The fling starts at 1.25 times the 20 points dragged and has the sign of the target's
        // change, hence -25. The decay is worked out from the size of the velocity without its
        // sign, which gives about 0.053.
        EXPECT_FLOAT_EQ(scene->parkFlingVelocity, -25.0f);
        EXPECT_FLOAT_EQ(scene->parkFlingDecay, 25.0f / 750.0f * 0.1f + 0.05f);
    }
    user.fieldX = 12;
    user.fieldY = 7;
    EXPECT_FALSE(static_cast<platform::Layer*>(scene)->onTouchBegan(platform::Touch::create(1, platform::Vec2::ZERO), nullptr));
}

// The field is kept on the 750 x 1334 screen: no gap at either side, none under the 70-point top
// bar at the bottom nor above the screen's top margin; the bottom rule is tried first.
TEST_F(CameraTest, TheFieldKeepsTheScreenCoveredAtItsEdges) {
    // At scale 1 a distance on the ground is the same distance on the screen. The anchor is
    // asserted because the expected positions count from the middle of the root's bottom edge.
    scene->getFieldRoot()->setScale(1.0f);
    ASSERT_EQ(scene->getFieldRoot()->getAnchorPoint(), platform::Vec2(0.5f, 0.0f));
    scene->getFieldGround()->setContentSize(platform::Size(1242.0f, 1242.0f));
    scene->getFieldGround()->setPositionY(808.0f);
    ASSERT_NE(hud()->topBar, nullptr);
    // The half point shows that the bar's height is used in whole points: with 70.5 the root's
    // bottom stops at 70.
    hud()->topBar->setContentSize(platform::Size(750.0f, 70.5f));
    // Without limits x is 375 - (point.x - 621) and y is 667 - (808 + point.y). At the left edge x
    // would be 1296, but half the width of 2250 is 1125, and anything larger opens a gap. At the
    // top y would be -1441; -1406 is the limit, as 2670 - 1406 = 1264 leaves 70 points below the
    // screen's 1334.
    const struct {
        const char* name;
        platform::Size root;
        platform::Vec2 point;
        platform::Vec2 placed;
    } cases[] = {
        {"inside", {2250, 2670}, {621, 621}, {375, -762}},
        {"left edge", {2250, 2670}, {-300, 621}, {1125, -762}},
        {"right edge", {2250, 2670}, {1542, 621}, {-375, -762}},
        {"small field, left edge", {700, 2670}, {0, 621}, {350, -762}},
        {"bottom above the top bar", {2250, 2670}, {621, -300}, {375, 70}},
        {"top below the margin", {2250, 2670}, {621, 1300}, {375, -1406}},
        {"short field: the bottom rule wins", {2250, 1000}, {621, -241}, {375, 70}},
    };
    // The last two kinds of conflict are settled by order. A field 700 wide cannot cover the
    // screen, and the left rule puts it at 350. The short field stops at 70, although the top rule
    // would ask for 1264 - 1000 = 264.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->getFieldRoot()->setContentSize(c.root);
        scene->processMove(c.point);
        EXPECT_NEAR(scene->getFieldRoot()->getPositionX(), c.placed.x, 0.01f);
        EXPECT_NEAR(scene->getFieldRoot()->getPositionY(), c.placed.y, 0.01f);
    }
}

// Follows the park camera from the drag through the release to the last frame of a fling. Calling
// moveField directly lets the test look at target, velocity and decay between two frames.
TEST_F(CameraTest, AFlingSlowsEachFrameAndNeverTakesTheParkCameraPastItsEnds) {
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = 1111;
    user.fieldY = 1111;
    // Drags in five equal steps and lets go. A positive step moves the finger left and raises the
    // scroll target from its start value, a negative one lowers it; the whole way is five times
    // the step.
    const auto swipe = [this](float from, float step) {
        scene->parkScrollTarget = platform::Vec2(from, 200.0f);
        platform::Touch* touch = platform::Touch::create(0, platform::Vec2(300.0f, 600.0f));
        static_cast<platform::Layer*>(scene)->onTouchBegan(touch, nullptr);
        for (int k = 1; k <= 5; ++k) {
            touch->moveTo(platform::Vec2(300.0f - step * static_cast<float>(k), 600.0f));
            scene->onTouchMoved(touch, nullptr);
        }
        scene->onTouchEnded(touch, nullptr);
    };

    // A drag step of one point is kept for the swipe but scrolls nothing.
    scene->parkScrollTarget = platform::Vec2(700.0f, 200.0f);
    platform::Touch* touch = platform::Touch::create(0, platform::Vec2(300.0f, 600.0f));
    static_cast<platform::Layer*>(scene)->onTouchBegan(touch, nullptr);
    touch->moveTo(platform::Vec2(299.0f, 600.0f));
    scene->onTouchMoved(touch, nullptr);
    // The step is stored with the sign of the target's change, so one point to the left is kept as
    // +1.
    EXPECT_EQ(scene->parkDragSteps, std::vector<float>{1.0f});
    EXPECT_FLOAT_EQ(scene->parkScrollTarget.x, 700.0f);
    EXPECT_FLOAT_EQ(scene->parkFlingVelocity, 0.0f);
    scene->onTouchEnded(touch, nullptr);

    // 100 points of drag fling on at 125, losing its share of the velocity each frame.
    swipe(600.0f, 20.0f);
    EXPECT_FLOAT_EQ(scene->parkScrollTarget.x, 700.0f);
    ASSERT_TRUE(scene->parkFlingActive);
    // This is about 0.0667. The first frame moves the target by 125 * 0.0667 = 8.33, takes the
    // same amount off the velocity, which leaves 116.67, and lowers the decay itself by 0.002.
    const float decay = 125.0f / 750.0f * 0.1f + 0.05f;
    EXPECT_FLOAT_EQ(scene->parkFlingDecay, decay);
    scene->moveField(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(scene->parkScrollTarget.x, 700.0f + 125.0f * decay);
    EXPECT_FLOAT_EQ(scene->parkFlingVelocity, 125.0f - 125.0f * decay);
    EXPECT_FLOAT_EQ(scene->parkFlingDecay, decay - 0.002f);
    // The bound of 600 frames keeps the loop from running forever if the fling does not stop. At
    // 0.002 a frame the decay of 0.0667 is used up after about 34 frames, with the velocity still
    // well above 5.
    int frames = 0;
    while (scene->parkFlingActive && frames < 600) {
        scene->moveField(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_FALSE(scene->parkFlingActive);
    EXPECT_FLOAT_EQ(scene->parkFlingDecay, 0.0f) << "this fling runs out of decay before it slows below 5";

    // Start value, step, and the end that must hold. 1390 + 5 * 20 would be 1490 but stops at
    // 1400; 10 - 5 * 20 would be -90 but stops at 0.
    for (const auto& end : {std::array<float, 3>{1390.0f, 20.0f, 1400.0f}, std::array<float, 3>{10.0f, -20.0f, 0.0f}}) {
        SCOPED_TRACE(end[2]);
        swipe(end[0], end[1]);
        EXPECT_FLOAT_EQ(scene->parkScrollTarget.x, end[2]);
        ASSERT_TRUE(scene->parkFlingActive);
        // The fling stays active while the target is held at the end, so the target is checked
        // after each frame; a short overshoot would go unseen in a single check afterwards.
        for (int k = 0; k < 600 && scene->parkFlingActive; ++k) {
            scene->moveField(1.0f / 60.0f);
            ASSERT_FLOAT_EQ(scene->parkScrollTarget.x, end[2]);
        }
    }
    // The user's record outlives the test, so the park is left again.
    user.fieldX = 12;
    user.fieldY = 7;
}

// A creature cell dragged over the park lights the lanes under it; dropped, it lands in the highest.
TEST_F(CameraTest, ADroppedCellLandsInTheHighestLaneUnderIt) {
    platform::Node* root = scene->getFieldRoot();
    // The lanes are 100 wide, so lanes 0 and 1 overlap from 50 to 100, and lane 2 stands apart
    // from 300 to 400. With a zero anchor a position is the lane's lower left corner.
    const float lefts[GameScene::kParkLanes] = {0.0f, 50.0f, 300.0f};
    for (int lane = 0; lane < GameScene::kParkLanes; ++lane) {
        platform::Scale9Sprite* highlight = platform::Scale9Sprite::create();
        highlight->setAnchorPoint(platform::Vec2::ZERO);
        highlight->setContentSize(platform::Size(100.0f, 100.0f));
        highlight->setPosition(lefts[lane], 400.0f);
        root->addChild(highlight);
        scene->parkLaneHighlights[static_cast<std::size_t>(lane)] = highlight;
    }
    // x 75 lies in lanes 0 and 1: both light up, and the drop goes to 1. x 200 lies in the gap, so
    // nothing lights up and the drop answers -1.
    const struct {
        platform::Vec2 at;
        std::array<bool, 3> lit;
        int lane;
    } cases[] = {{{75, 450}, {true, true, false}, 1},
                 {{25, 450}, {true, false, false}, 0},
                 {{350, 450}, {false, false, true}, 2},
                 {{200, 450}, {false, false, false}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lane);
        // The points are given in the root's coordinates while a touch works in those of the
        // screen, hence the conversion.
        platform::Touch* touch = platform::Touch::create(0, root->convertToWorldSpace(c.at));
        scene->checkInLane(touch);
        for (int lane = 0; lane < GameScene::kParkLanes; ++lane)
            EXPECT_EQ(scene->parkLaneHighlights[static_cast<std::size_t>(lane)]->isVisible(),
                      c.lit[static_cast<std::size_t>(lane)])
                << lane;
        // One call both finds the lane and hides the highlights, and it hides them on a miss as
        // well.
        EXPECT_EQ(scene->hideAndCheckInLane(touch), c.lane);
        for (platform::Scale9Sprite* highlight : scene->parkLaneHighlights) EXPECT_FALSE(highlight->isVisible());
    }
}

// A battle's zoom starts from its scale and ends at the player's; a zoom started over a running one
// replaces it, and only the last callback runs, once.
TEST_F(CameraTest, AZoomEndsAtThePlayersScaleAndRunsTheLastCallbackOnce) {
    UserInfo& user = UserInfo::getInstance();
    // The player's scale is the end value of the zoom and lives in the global record, so it is set
    // to 1.2 here and put back at the end.
    const float kept = user.getLocalFieldScale();
    user.setLocalFieldScale(1.2f);
    int first = 0;
    int second = 0;
    platform::Node* root = scene->getFieldRoot();
    // The start scale is applied at once, before any time passes. Wait and zoom together take 1.5
    // seconds, so this call is still pending at 0.4 when the second one replaces it.
    scene->cameraScaleAnimation(0.5f, 1.0f, 0.6f, [&first] { ++first; });
    EXPECT_FLOAT_EQ(root->getScale(), 0.6f);
    support::stepFor(0.4f);
    EXPECT_FLOAT_EQ(root->getScale(), 0.6f) << "still waiting";
    scene->cameraScaleAnimation(0.2f, 0.5f, 0.8f, [&second] { ++second; });
    EXPECT_FLOAT_EQ(root->getScale(), 0.8f);
    // The second call needs 0.2 + 0.5 = 0.7 seconds, so one second covers it.
    support::stepFor(1.0f);
    EXPECT_NEAR(root->getScale(), 1.2f, 1e-4);
    EXPECT_EQ(second, 1);
    // Goes past the moment when the first zoom would have ended, so a callback left over from it
    // would have run by now, as would a repeat of the second.
    support::stepFor(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(scene->cameraScaleCallback) << "the callback stays stored";
    user.setLocalFieldScale(kept);
}

// An actor on the ground of the record made here: the battle's leader, or an enemy standing idle.
Character* fieldActor(GameScene& scene, bool leader, const platform::Vec2& at, int sizeClass) {
    // The new record starts with its creator's reference, which is released once the actor has
    // been made from it. The values are set first, since the actor is built from them.
    auto* record = new InfoUnit();
    record->setIdx(leader ? 101 : 9001);
    record->setAttackRange(250.0f);
    record->setSize(sizeClass);
    Character* actor = Character::create(record, leader, CharacterNode::PLACE_FIELD, false);
    static_cast<platform::Ref*>(record)->release();
    scene.getField()->addChild(actor);
    actor->setPosition(at);
    actor->setState(Character::STATE_IDLE);
    // Passing null leaves the choice of the leader to the scene, which finds it through the team.
    // The actor therefore has to join the team before the call.
    if (leader) {
        scene.getBattle()->addMyTeam(actor);
        scene.setLeaderCharacter(nullptr);
    }
    return actor;
}

// The leader's rings, its range and its line to the target follow it on battle fields; a new target
// restarts the target animation, the same one keeps it; towns, the office and the pub show no mark.
TEST_F(CameraTest, TheLeadersMarksFollowItsTargetOnBattleFieldsOnly) {
    scene->setCurrentFieldType(1);
    Character* leader = fieldActor(*scene, true, {300, 300}, 1);
    Character* near = fieldActor(*scene, false, {300, 400}, 3);
    Character* far = fieldActor(*scene, false, {600, 300}, 4);
    ASSERT_EQ(scene->getLeaderCharacter(), leader);
    platform::SkeletonAnimation* aim = scene->getBattleTargetSkeleton();
    // Asks the track anew at each use, since a restarted animation has another entry. Comparing
    // the entry pointers tells a restart from an animation that simply goes on.
    const auto aimEntry = [aim] { return aim->getCurrent(1); };

    leader->setTarget(near);
    scene->moveField(1.0f / 60.0f);
    EXPECT_TRUE(scene->getSelectMarkA()->isVisible());
    EXPECT_EQ(scene->getSelectMarkA()->getPosition(), platform::Vec2(300, 300));
    EXPECT_TRUE(scene->getRangeMark()->isVisible());
    EXPECT_FLOAT_EQ(scene->getRangeMark()->getScale(), 2.0f) << "an attack range of 250 over 125";
    EXPECT_TRUE(scene->getGuideLineRoot()->isVisible());
    EXPECT_TRUE(scene->getSelectMarkB()->isVisible());
    EXPECT_EQ(scene->getSelectMarkB()->getPosition(), platform::Vec2(300, 400));
    EXPECT_FLOAT_EQ(scene->getSelectMarkB()->getScale(), 2.0f) << "size class 3";
    EXPECT_TRUE(aim->isVisible());
    // The marker's height is the target's y of 400 plus the target's height plus 120 points.
    EXPECT_FLOAT_EQ(aim->getPositionY(), 400.0f + near->getContentSize().height + 120.0f);
    ASSERT_NE(aimEntry(), nullptr);
    EXPECT_EQ(aimEntry()->getAnimationName(), "battle_target");
    EXPECT_FALSE(aimEntry()->getLoop());
    const platform::TrackEntry* first = aimEntry();
    scene->moveField(1.0f / 60.0f);
    EXPECT_EQ(aimEntry(), first) << "the same target keeps its animation";

    leader->setTarget(far);
    scene->moveField(1.0f / 60.0f);
    EXPECT_NE(aimEntry(), first);
    EXPECT_FLOAT_EQ(scene->getSelectMarkB()->getScale(), 2.5f) << "size class 4";
    const platform::TrackEntry* second = aimEntry();
    // Going to the second target and back shows that a target is compared with the previous
    // frame's, not with those seen earlier.
    leader->setTarget(near);
    scene->moveField(1.0f / 60.0f);
    EXPECT_NE(aimEntry(), second) << "back to the first target: it starts again";

    // Without a target the line, the target's mark and the aim vanish, but the leader's own mark
    // stays.
    leader->setTarget(nullptr);
    scene->moveField(1.0f / 60.0f);
    EXPECT_FALSE(scene->getGuideLineRoot()->isVisible());
    EXPECT_FALSE(scene->getSelectMarkB()->isVisible());
    EXPECT_FALSE(aim->isVisible());
    EXPECT_TRUE(scene->getSelectMarkA()->isVisible());

    for (int type : {2, 9, 108}) {
        SCOPED_TRACE(type);
        scene->setCurrentFieldType(type);
        // The target is set again on purpose. With none, the line and the target's mark would be
        // hidden for that reason, and the field type would prove nothing.
        leader->setTarget(far);
        scene->moveField(1.0f / 60.0f);
        // The casts give the elements one common type, which a braced list in a range-for needs.
        for (platform::Node* mark : {static_cast<platform::Node*>(scene->getSelectMarkA()),
                                     static_cast<platform::Node*>(scene->getRangeMark()), scene->getGuideLineRoot(),
                                     static_cast<platform::Node*>(scene->getSelectMarkB())})
            EXPECT_FALSE(mark->isVisible());
    }
}

}  // namespace
