/*
 * Pins down when scheduled callbacks run, how often, and with what time step. Callbacks are
 * registered under an owner's address, timers also under a key, and the director's step drives
 * them: updates by priority first, then timers. Several tests change the schedule from inside a
 * callback, where the scheduler is still walking its own entries. The last ones go through nodes,
 * whose timers also depend on whether the node is in the running scene.
 */
#include "platform/runtime/scheduler.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/actions/move_actions.h"
#include "platform/runtime/director.h"
#include "platform/scene/node.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"

namespace platform {
namespace {

using support::kFrame;
using support::stepFrames;

class SchedulerTest : public support::PlatformTest {
protected:
    Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
};

// One timing rule: the settings passed to schedule, how many frames to run, and the frames on
// which ticks should fall. Running past the last expected tick shows that a limited timer really
// stops.
struct IntervalCase {
    const char* name;
    float interval;
    // Counts the ticks after the first, so 0 still gives one.
    unsigned repeat;
    float delay;
    int framesToRun;
    std::vector<int> expectedFrames;
};

void PrintTo(const IntervalCase& c, std::ostream* out) { *out << c.name; }

class IntervalRuleTest : public SchedulerTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalRuleTest, TicksOnTheExpectedFrames) {
    const IntervalCase& c = GetParam();
    // Declared outside the loop because the callback captures it by reference and reads the
    // current number at each tick.
    int frame = 0;
    std::vector<int> ticks;  // frame numbers, counted from 1
    int owner = 0;
    // The owner only lends its address as an identity; its value is not used.
    scheduler()->schedule([&](float) { ticks.push_back(frame); }, &owner, c.interval, c.repeat, c.delay,
                          false, "timer");
    for (frame = 1; frame <= c.framesToRun; ++frame) Director::getInstance()->step(kFrame);
    EXPECT_EQ(ticks, c.expectedFrames);
}

// With a delay of 3 frames, an interval of 10 and repeat 2, ticks fall on 3, 3 + 10 = 13 and 23,
// and then the timer ends. The half-second one-shot falls on frame 30, since 60 frames make a
// second.
INSTANTIATE_TEST_SUITE_P(
    Scheduler, IntervalRuleTest,
    ::testing::Values(
        // Without a delay the first tick waits one interval.
        IntervalCase{"EveryTenFramesForever", 10 * kFrame, Scheduler::REPEAT_FOREVER, 0.0f, 35, {10, 20, 30}},
        // Repeat r gives r + 1 ticks.
        IntervalCase{"RepeatTwiceGivesThreeTicks", 5 * kFrame, 2, 0.0f, 40, {5, 10, 15}},
        IntervalCase{"RepeatZeroTicksOnce", 5 * kFrame, 0, 0.0f, 40, {5}},
        // With a delay the first tick comes after the delay, then one per interval.
        IntervalCase{"DelayThenInterval", 10 * kFrame, 2, 3 * kFrame, 40, {3, 13, 23}},
        IntervalCase{"OneSecondFromSixtyFrames", 1.0f, Scheduler::REPEAT_FOREVER, 0.0f, 121, {60, 120}},
        // Interval 0 ticks every frame.
        IntervalCase{"EveryFrame", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, 3, {1, 2, 3}},
        IntervalCase{"EveryFrameAfterDelay", 0.0f, 2, 2 * kFrame, 8, {2, 3, 4}},
        // A one-shot: repeat 0 with a delay.
        IntervalCase{"OnceAfterDelay", 0.0f, 0, 0.5f, 60, {30}}),
    [](const ::testing::TestParamInfo<IntervalCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, LongFrameCatchesUpWithSeveralTicksButNotBeyondTheRepeat) {
    int owner = 0;
    std::vector<float> arguments;
    scheduler()->schedule([&](float dt) { arguments.push_back(dt); }, &owner, 0.1f, 3, 0.0f, false, "t");
    // A quarter of a second holds two intervals of 0.1 and leaves about 0.05 over.
    Director::getInstance()->step(0.25f);
    EXPECT_EQ(arguments.size(), 2u);
    Director::getInstance()->step(1.0f);
    // The second step has time for about ten more ticks, but repeat 3 allows four in all, so two
    // are added and the timer is removed.
    EXPECT_EQ(arguments.size(), 4u);
    EXPECT_FALSE(scheduler()->isScheduled("t", &owner));
    // A catching-up timer passes its interval to the callback, not the length of the frame.
    for (float argument : arguments) EXPECT_FLOAT_EQ(argument, 0.1f);
}

TEST_F(SchedulerTest, UpdatesRunInRegistrationOrderBeforeTimers) {
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0;
    scheduler()->schedule([&](float) { order.push_back("timer"); }, &c, 0.0f, false, "t");
    scheduler()->scheduleUpdate(&b, 0, false, [&](float) { order.push_back("b"); });
    scheduler()->scheduleUpdate(&a, 0, false, [&](float) { order.push_back("a"); });
    scheduler()->scheduleUpdate(&c, -1, false, [&](float) { order.push_back("first"); });
    Director::getInstance()->step(kFrame);
    // Priority -1 comes first although it was registered last, b precedes a as registered, and the
    // timer runs last although it was scheduled first.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "b", "a", "timer"}));
}

TEST_F(SchedulerTest, NodeUpdatesFollowTheOrderTheyWereScheduledIn) {
    // Writes the node's name on each update, so the list shows the order of the calls.
    struct Recorder : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back(getName()); }
    };
    std::vector<std::string> order;
    for (const char* name : {"battle", "field", "hud", "scene"}) {
        auto* node = new Recorder;
        node->autorelease();
        node->order = &order;
        node->setName(name);
        scene()->addChild(node);
    }
    // Registration order, not child order.
    for (const char* name : {"hud", "battle", "scene", "field"})
        scene()->getChildByName(name)->scheduleUpdate();
    Director::getInstance()->step(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"hud", "battle", "scene", "field"}));
}

TEST_F(SchedulerTest, TimeScaleScalesWhatCallbacksReceiveAndHowFastTimersRun) {
    int owner = 0;
    float received = 0.0f;
    int ticks = 0;
    scheduler()->scheduleUpdate(&owner, 0, false, [&](float dt) { received = dt; });
    scheduler()->schedule([&](float) { ++ticks; }, &owner, 1.0f, false, "second");
    scheduler()->setTimeScale(2.0f);
    stepFrames(30);
    EXPECT_FLOAT_EQ(received, 2.0f * kFrame);
    // Thirty frames at double speed make one scaled second: 30 * 2 / 60 = 1.
    EXPECT_EQ(ticks, 1);
    // The scale belongs to the scheduler; the director still reports the real frame time.
    EXPECT_FLOAT_EQ(Director::getInstance()->getDeltaTime(), kFrame);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndOthers) {
    int owner = 0;
    int self = 0, other = 0;
    scheduler()->schedule(
        [&](float) {
            ++self;
            scheduler()->unschedule("self", &owner);
            scheduler()->unschedule("other", &owner);
        },
        &owner, 0.0f, false, "self");
    scheduler()->schedule([&](float) { ++other; }, &owner, 0.0f, false, "other");
    stepFrames(3);
    EXPECT_EQ(self, 1);
    // The other timer was due in the same frame, but it was removed before its turn and must not
    // run.
    EXPECT_EQ(other, 0);
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainReplacesTheTimer) {
    int owner = 0;
    int first = 0, second = 0;
    scheduler()->schedule([&](float) { ++first; }, &owner, 0.0f, false, "k");
    scheduler()->schedule([&](float) { ++second; }, &owner, 0.0f, false, "k");
    stepFrames(2);
    // The second call takes over the key before a frame has run, so the first callback never
    // ticks.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(SchedulerTest, LastTickMayRescheduleItsOwnKey) {
    int owner = 0;
    int ticks = 0;
    // The type is written out because the lambda calls itself through this variable, which must
    // outlive the timers that copy it.
    std::function<void(float)> again = [&](float) {
        ++ticks;
        // This runs during the only tick of a timer with repeat 0. When the scheduler clears away
        // the finished timer, it must not remove the new one under the same key.
        if (ticks < 3) scheduler()->schedule(again, &owner, 0.0f, 0, kFrame, false, "once");
    };
    scheduler()->schedule(again, &owner, 0.0f, 0, kFrame, false, "once");
    stepFrames(10);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SchedulerTest, WhatIsScheduledDuringAFrameStartsOnTheNext) {
    int owner = 0;
    int inner = 0;
    scheduler()->scheduleUpdate(&owner, 0, false, [&](float) {
        // Without this check each frame would replace the inner timer with a new one, which would
        // again have to wait for the next frame.
        if (!scheduler()->isScheduled("inner", &owner)) {
            scheduler()->schedule([&](float) { ++inner; }, &owner, 0.0f, false, "inner");
        }
    });
    Director::getInstance()->step(kFrame);
    // Updates run before timers, so the new timer exists when this frame's timers are run, yet it
    // must wait.
    EXPECT_EQ(inner, 0);
    Director::getInstance()->step(kFrame);
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, PausedTargetsHoldTheirTimeUntilResumed) {
    int owner = 0;
    int ticks = 0;
    scheduler()->schedule([&](float) { ++ticks; }, &owner, 10 * kFrame, false, "t");
    stepFrames(5);
    scheduler()->pauseTarget(&owner);
    stepFrames(20);
    EXPECT_EQ(ticks, 0);
    scheduler()->resumeTarget(&owner);
    stepFrames(5);
    // Only running frames count towards the interval: 5 before the pause and 5 after it make 10,
    // and the 20 in between are left out.
    EXPECT_EQ(ticks, 1);
}

TEST_F(SchedulerTest, UnscheduleAllSparesTheActionManager) {
    int owner = 0;
    int ticks = 0;
    scheduler()->schedule([&](float) { ++ticks; }, &owner, 0.0f, false, "t");
    auto* node = Node::create();
    scene()->addChild(node);
    node->runAction(MoveBy::create(2 * kFrame, Vec2(10.0f, 0.0f)));
    // The move must still finish after this call: two frames bring the node to 10, while the
    // ordinary timer stays at zero ticks.
    scheduler()->unscheduleAll();
    stepFrames(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPositionX(), 10.0f);
}

TEST_F(SchedulerTest, NodeSchedulesTickOnlyWhileTheNodeRuns) {
    auto* node = Node::create();
    // The extra reference keeps the node alive through the time it spends outside the scene.
    node->retain();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "count");
    stepFrames(3);
    EXPECT_EQ(ticks, 0);
    scene()->addChild(node);
    stepFrames(3);
    EXPECT_EQ(ticks, 3);
    // Leaving without cleanup only holds the timer, so it goes on counting once the node is added
    // again.
    node->removeFromParentAndCleanup(false);
    stepFrames(3);
    EXPECT_EQ(ticks, 3);
    scene()->addChild(node);
    stepFrames(1);
    EXPECT_EQ(ticks, 4);
    // This form of removal also cleans up, and the timer is gone for good.
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("count"));
    node->release();
}

TEST_F(SchedulerTest, NodeMayRemoveItselfFromItsOwnCallback) {
    auto* node = Node::create();
    scene()->addChild(node);
    int ticks = 0;
    node->schedule(
        [&, node](float) {
            ++ticks;
            // The node leaves the tree while its callback is still running. The scheduler has to
            // finish this tick and give no further ones in the remaining frames.
            node->removeFromParent();
        },
        "die");
    stepFrames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, DestroyedNodeLeavesNoTimerBehind) {
    int ticks = 0;
    {
        auto* node = Node::create();
        scene()->addChild(node);
        node->schedule([&](float) { ++ticks; }, 0.0f, "t");
        // Passing false skips the cleanup, so the timer is not removed here. The node is out of
        // the running scene, and the pool drops it in the first step below.
        scene()->removeChild(node, false);
    }
    stepFrames(3);
    EXPECT_EQ(ticks, 0);
    int owner = 0;
    // An owner that never scheduled anything is reported as not paused.
    EXPECT_FALSE(scheduler()->isTargetPaused(&owner));
}

}  // namespace
}  // namespace platform
