/*
 * Drives an on-screen stick with simulated fingers and checks its state, angle, strength and the
 * reports it sends. Touches change the state from idle to touched to dragged, and stepping frames
 * while it is dragged produces the reports, which the fixture's callback stores in order. A
 * release adds one last report with everything at zero. Tests that count reports therefore depend
 * on how many frames they step between touches.
 */
#include "toolkit/zub_joystick.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/sprite.h"
#include "support/frame_stepper.h"
#include "support/resource_dir.h"
#include "touch_fixture.h"

namespace {

using platform::Vec2;
using ZubNode::ZubJoystick;

// The arguments of one callback call, kept so that a test can check the number and order of calls
// as well as their values.
struct Report {
    ZubJoystick::STATE state;
    float dt;
    float angle;
    float strength;
};

// A stick over the whole screen with a base 200 wide (radius 60 at scale 0.6), resting at
// (110, 550), that records every report.
class ZubJoystickTest : public toolkit_test::TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        // The stick is created from frame names, so both frames must be in the cache before
        // create() runs.
        addFrame("pad_base.png", 200, 200);
        addFrame("pad_thumb.png", 80, 80);
        stick = ZubJoystick::create("pad_base.png", "pad_thumb.png");
        ASSERT_NE(stick, nullptr);
        stick->setJoystickPosition(Vec2(110, 550));
        stick->callback = [this](ZubJoystick::STATE state, float dt, float angle, float strength) {
            reports.push_back({state, dt, angle, strength});
        };
        scene()->addChild(stick);
        support::stepFrames(1);
    }

    // The frame cache is a singleton that outlives the fixture; without the clearing, these names
    // would still resolve in the next test.
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        TouchTest::TearDown();
    }

    // Writes an image and registers a frame covering all of it. The cache key is the bare name,
    // while the file lies under sheet/.
    void addFrame(const std::string& name, int width, int height) {
        const std::string file = resources.writePng("sheet/" + name, width, height);
        platform::SpriteFrame* frame = platform::SpriteFrame::create(
            file, platform::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
        platform::SpriteFrameCache::getInstance().addSpriteFrame(frame, name);
    }

    testing_support::ResourceDir resources;
    ZubJoystick* stick = nullptr;
    std::vector<Report> reports;
};

TEST_F(ZubJoystickTest, DragDirectionsReadClockwiseFromUp) {
    // Up is 0 and right is 90, unlike the mathematical convention, where right is 0 and angles
    // grow counterclockwise.
    const std::vector<std::tuple<Vec2, float>> cases = {
        {Vec2(0, 40), 0.0f}, {Vec2(40, 0), 90.0f}, {Vec2(0, -40), 180.0f}, {Vec2(-40, 0), 270.0f}};
    for (const auto& [offset, expected] : cases) {
        const Vec2 start(300, 300);
        down(start);
        move(start + offset);
        EXPECT_EQ(stick->getState(), ZubJoystick::STATE_DRAGGED);
        EXPECT_NEAR(stick->getAngle(), expected, 0.01f) << offset.x << "," << offset.y;
        // The release matters for the loop: a touch that begins during a drag is not taken, so the
        // next direction would never start.
        up(start + offset);
    }
}

TEST_F(ZubJoystickTest, StrengthIsThePullOverTheBasesRadiusAndTheThumbStaysInside) {
    const Vec2 start(300, 300);
    down(start);
    move(start + Vec2(100, 0));
    // A pull of 100 exceeds the radius of 60, so strength stops at 1 and the thumb at 60 from the
    // press point. The pull of 30 below gives 30 / 60 = 0.5 with the thumb right under the finger.
    EXPECT_FLOAT_EQ(stick->getStrength(), 1.0f);
    EXPECT_NEAR(stick->getThumb()->getPosition().distance(start), 60.0f, 0.01f);
    move(start + Vec2(30, 0));
    EXPECT_NEAR(stick->getStrength(), 0.5f, 0.001f);
    EXPECT_NEAR(stick->getThumb()->getPosition().x, 330.0f, 0.01f);
}

TEST_F(ZubJoystickTest, ADragReportsEveryFrameAndTheReleaseOnce) {
    const Vec2 start(300, 300);
    down(start);
    // Three units are too little to start a drag: the stick stays touched and sends nothing,
    // however many frames pass.
    move(start + Vec2(3, 0));
    support::stepFrames(5);
    EXPECT_EQ(stick->getState(), ZubJoystick::STATE_TOUCHED);
    EXPECT_TRUE(reports.empty());

    move(start + Vec2(0, 30));
    support::stepFrames(3);
    // One move but three frames give three reports, so a finger held still keeps reporting its
    // last pull, here 30 / 60 = 0.5.
    ASSERT_EQ(reports.size(), 3u);
    for (const Report& report : reports) {
        EXPECT_EQ(report.state, ZubJoystick::STATE_DRAGGED);
        EXPECT_FLOAT_EQ(report.dt, support::kFrame);
        EXPECT_NEAR(report.angle, 0.0f, 0.01f);
        EXPECT_NEAR(report.strength, 0.5f, 0.001f);
    }
    up(start + Vec2(0, 30));
    support::stepFrames(3);
    // Three more frames add a single report: the release is sent once and the idle stick is
    // silent.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports.back().state, ZubJoystick::STATE_RELEASED);
    EXPECT_EQ(reports.back().dt, 0.0f);
    EXPECT_EQ(reports.back().angle, 0.0f);
    EXPECT_EQ(reports.back().strength, 0.0f);
    EXPECT_EQ(stick->getState(), ZubJoystick::STATE_IDLE);
}

// A callback can thus receive a release that no drag report came before.
TEST_F(ZubJoystickTest, ATapInsideTheCircleStillReportsItsRelease) {
    down(Vec2(300, 300));
    move(Vec2(302, 301));
    up(Vec2(302, 301));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].state, ZubJoystick::STATE_RELEASED);
}

TEST_F(ZubJoystickTest, TouchesOutsideTheRectangleOrDuringADragAreNotTakenAndPassOn) {
    stick->setTouchRect(platform::Rect(0, 0, 200, 200));
    down(Vec2(500, 500), 1);
    EXPECT_EQ(stick->getState(), ZubJoystick::STATE_IDLE);
    up(Vec2(500, 500), 1);

    down(Vec2(100, 100), 2);
    move(Vec2(100, 150), 2);
    ASSERT_EQ(stick->getState(), ZubJoystick::STATE_DRAGGED);
    down(Vec2(50, 50), 3);
    // The base stays where finger 2 pressed; had finger 3 been taken, it would have jumped to (50,
    // 50).
    EXPECT_EQ(stick->getBase()->getPosition(), Vec2(100, 100));
    EXPECT_EQ(stick->getState(), ZubJoystick::STATE_DRAGGED);
    // The stick never swallows: every touch also reached what lies behind it.
    EXPECT_EQ(backstopTouches(), 3);
}

TEST_F(ZubJoystickTest, AHiddenStickTakesNoTouch) {
    stick->setVisible(false);
    down(Vec2(300, 300));
    EXPECT_EQ(stick->getState(), ZubJoystick::STATE_IDLE);
}

TEST_F(ZubJoystickTest, AFixedStickReturnsToRestAndAFloatingOneDisappears) {
    stick->setTouchType(ZubJoystick::TYPE_FIXED);
    EXPECT_TRUE(stick->getBase()->isVisible());
    down(Vec2(300, 300));
    // Even a fixed stick moves its base to the finger; fixed refers to the resting place it
    // returns to and to staying visible there.
    EXPECT_EQ(stick->getBase()->getPosition(), Vec2(300, 300));
    move(Vec2(300, 400));
    up(Vec2(300, 400));
    EXPECT_TRUE(stick->getBase()->isVisible());
    EXPECT_EQ(stick->getBase()->getPosition(), Vec2(110, 550));
    EXPECT_EQ(stick->getThumb()->getPosition(), Vec2(110, 550));

    stick->setTouchType(ZubJoystick::TYPE_FLOATING);
    down(Vec2(300, 300));
    EXPECT_TRUE(stick->getThumb()->isVisible());
    up(Vec2(300, 300));
    EXPECT_FALSE(stick->getBase()->isVisible());
    EXPECT_FALSE(stick->getThumb()->isVisible());
}

TEST_F(ZubJoystickTest, HidingDropsADragWithoutAReport) {
    down(Vec2(300, 300));
    move(Vec2(300, 400));
    // The drag ends with no release sent, so a listener that waits for one to stop moving gets no
    // notice from this call.
    stick->hideJoystick();
    support::stepFrames(2);
    EXPECT_EQ(stick->getState(), ZubJoystick::STATE_IDLE);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(stick->getBase()->isVisible());
    // A drop with no touch is a release, as when a popup takes the screen from the stick.
    stick->onTouchEnded(nullptr, nullptr);
    // The report is sent although the stick was already idle, and the null touch and event are
    // accepted.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].state, ZubJoystick::STATE_RELEASED);
}

TEST_F(ZubJoystickTest, MissingFramesStillMakeAStickThatReportsNoPull) {
    ZubJoystick* bare = ZubJoystick::create("no_base.png", "no_thumb.png");
    ASSERT_NE(bare, nullptr);
    scene()->addChild(bare);
    // The fixture's own stick covers the whole screen and also sees this finger; since sticks do
    // not swallow, both receive it.
    bare->setTouchRect(platform::Rect(600, 600, 100, 100));
    down(Vec2(650, 650), 4);
    move(Vec2(650, 690), 4);
    EXPECT_EQ(bare->getState(), ZubJoystick::STATE_DRAGGED);
    // With no base frame there is no radius to measure against, so a pull of 40 reads as 0. This
    // stick has no callback either, and its release must cope with that.
    EXPECT_EQ(bare->getStrength(), 0.0f);
    up(Vec2(650, 690), 4);
}

}  // namespace
