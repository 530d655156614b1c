#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/actions/actions.h"
#include "platform/runtime/director.h"
#include "platform/scene/node.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"

namespace platform {
namespace {

using support::kFrame;
using support::stepFor;
using support::stepFrames;

class ActionTest : public support::PlatformTest {
protected:
    Node* addNode() {
        auto* node = Node::create();
        scene()->addChild(node);
        return node;
    }
};

// Awkward durations and values on purpose: interpolating them lands off the end by rounding.
struct EndCase {
    const char* name;
    std::function<Action*()> make;
    std::function<void(Node*)> check;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class ActionEndTest : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEndTest, EndsExactlyAtItsTarget) {
    Node* node = addNode();
    node->setPosition(0.1f, 0.7f);
    node->setScale(0.3f);
    node->setRotation(13.3f);
    node->setOpacity(7);
    node->setColor(Color3B(3, 200, 90));
    node->runAction(GetParam().make());
    stepFor(0.7f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    GetParam().check(node);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionEndTest,
    ::testing::Values(
        EndCase{"MoveTo", [] { return MoveTo::create(0.7f, Vec2(123.456f, -98.765f)); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(123.456f, -98.765f)); }},
        EndCase{"MoveBy", [] { return MoveBy::create(0.7f, Vec2(33.3f, 66.6f)); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.1f, 0.7f) + Vec2(33.3f, 66.6f)); }},
        EndCase{"ScaleToXY", [] { return ScaleTo::create(0.7f, 1.37f, -0.61f); },
                [](Node* n) {
                    EXPECT_EQ(n->getScaleX(), 1.37f);
                    EXPECT_EQ(n->getScaleY(), -0.61f);
                }},
        EndCase{"ScaleBy", [] { return ScaleBy::create(0.7f, 3.0f); },
                [](Node* n) {
                    EXPECT_EQ(n->getScaleX(), 0.3f * 3.0f);
                    EXPECT_EQ(n->getScaleY(), 0.3f * 3.0f);
                }},
        EndCase{"FadeTo", [] { return FadeTo::create(0.7f, 201); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 201); }},
        EndCase{"FadeIn", [] { return FadeIn::create(0.7f); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        EndCase{"FadeOut", [] { return FadeOut::create(0.7f); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        EndCase{"TintTo", [] { return TintTo::create(0.7f, 250, 1, 128); },
                [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(250, 1, 128)); }},
        EndCase{"RotateTo", [] { return RotateTo::create(0.7f, 271.1f); },
                [](Node* n) { EXPECT_EQ(n->getRotation(), 271.1f); }},
        EndCase{"RotateBy", [] { return RotateBy::create(0.7f, -721.7f); },
                [](Node* n) { EXPECT_EQ(n->getRotation(), 13.3f + -721.7f); }},
        EndCase{"RotateToAboutY", [] { return RotateTo::createAboutY(0.7f, 271.1f); },
                [](Node* n) {
                    EXPECT_EQ(n->getRotationY(), 271.1f);
                    EXPECT_EQ(n->getRotation(), 13.3f);
                }},
        EndCase{"RotateByAboutY", [] { return RotateBy::createAboutY(0.7f, -721.7f); },
                [](Node* n) {
                    EXPECT_EQ(n->getRotationY(), -721.7f);
                    EXPECT_EQ(n->getRotation(), 13.3f);
                }},
        EndCase{"JumpBy", [] { return JumpBy::create(0.7f, Vec2(50.5f, -20.2f), 80.0f, 3); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.1f, 0.7f) + Vec2(50.5f, -20.2f)); }},
        EndCase{"BezierTo",
                [] {
                    return BezierTo::create(0.7f, {Vec2(10, 300), Vec2(200, -40), Vec2(77.7f, 88.8f)});
                },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(77.7f, 88.8f)); }},
        EndCase{"BezierBy",
                [] {
                    return BezierBy::create(0.7f, {Vec2(10, 300), Vec2(200, -40), Vec2(77.7f, 88.8f)});
                },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.1f, 0.7f) + Vec2(77.7f, 88.8f)); }},
        EndCase{"EaseBackOut", [] { return EaseBackOut::create(MoveTo::create(0.7f, Vec2(3.3f, 4.4f))); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3.3f, 4.4f)); }},
        EndCase{"EaseExponentialIn",
                [] { return EaseExponentialIn::create(MoveTo::create(0.7f, Vec2(3.3f, 4.4f))); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3.3f, 4.4f)); }},
        EndCase{"EaseInOutRate", [] { return EaseInOut::create(ScaleTo::create(0.7f, 2.2f), 2.5f); },
                [](Node* n) { EXPECT_EQ(n->getScale(), 2.2f); }},
        EndCase{"SequenceOfMoves",
                [] {
                    return Sequence::create(MoveTo::create(0.3f, Vec2(1.1f, 1.1f)),
                                            MoveBy::create(0.4f, Vec2(0.3f, 0.3f)), nullptr);
                },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1.1f, 1.1f) + Vec2(0.3f, 0.3f)); }},
        EndCase{
            "SpawnOfDifferentLengths",
            [] { return Spawn::create(MoveTo::create(0.7f, Vec2(9.9f, 9.9f)), FadeTo::create(0.2f, 99)); },
            [](Node* n) {
                EXPECT_EQ(n->getPosition(), Vec2(9.9f, 9.9f));
                EXPECT_EQ(n->getOpacity(), 99);
            }},
        EndCase{"RepeatOfMoveBy", [] { return Repeat::create(MoveBy::create(0.1f, Vec2(1.0f, 0.0f)), 7); },
                [](Node* n) { EXPECT_NEAR(n->getPositionX(), 7.1f, 1e-4f); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(ActionTest, IntervalActionIsDoneOnTheFrameItsDurationIsReached) {
    Node* node = addNode();
    node->runAction(MoveTo::create(1.0f, Vec2(60.0f, 0.0f)));
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    stepFrames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 60.0f);
}

struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float atQuarter;  // the curve's value at t = 0.25
};

void PrintTo(const EaseCase& c, std::ostream* out) { *out << c.name; }

class EaseCurveTest : public ActionTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseCurveTest, ShapesTimeAndEndsAtOne) {
    Node* node = addNode();
    // A 1-second move over 100 points shows the curve directly in x.
    node->runAction(GetParam().wrap(MoveBy::create(1.0f, Vec2(100.0f, 0.0f))));
    stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 100.0f * GetParam().atQuarter, 1e-3f);
    stepFrames(45);
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseCurveTest,
    ::testing::Values(
        EaseCase{"In", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 0.0625f},
        EaseCase{"Out", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }, 0.5f},
        EaseCase{"InOut", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }, 0.125f},
        EaseCase{"SineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.0761205f},
        EaseCase{"SineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.3826834f},
        EaseCase{"SineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.1464466f},
        EaseCase{"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0641366f},
        EaseCase{"BackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.8174097f},
        EaseCase{"BackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, -0.0996818f},
        EaseCase{"CubicIn", [](ActionInterval* a) { return EaseCubicIn::create(a); }, 0.015625f},
        EaseCase{"CubicOut", [](ActionInterval* a) { return EaseCubicOut::create(a); }, 0.578125f},
        EaseCase{"CubicInOut", [](ActionInterval* a) { return EaseCubicInOut::create(a); }, 0.0625f},
        EaseCase{"ExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.0055243f},
        EaseCase{"ExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); },
                 0.8232233f},
        EaseCase{"ExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
                 0.015625f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST_F(ActionTest, TimeScaleSpeedsActionsUp) {
    Node* node = addNode();
    Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    node->runAction(MoveTo::create(1.0f, Vec2(100.0f, 0.0f)));
    stepFrames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    stepFrames(15);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceRunsStepsInOrderEvenWhenOneFrameSkipsPastSeveral) {
    Node* node = addNode();
    std::vector<std::string> order;
    node->runAction(Sequence::create(
        CallFunc::create([&] { order.push_back("start"); }), MoveTo::create(0.2f, Vec2(10.0f, 0.0f)),
        CallFunc::create([&] { order.push_back(std::to_string(node->getPositionX())); }),
        DelayTime::create(0.3f), Hide::create(), CallFunc::create([&] { order.push_back("end"); }), nullptr));
    Director::getInstance()->step(5.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "10.000000", "end"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InstantStepsOfASequenceRunOnceEach) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Sequence::create(CallFunc::create([&] { ++calls; }), DelayTime::create(0.5f),
                                     CallFunc::create([&] { ++calls; })));
    stepFrames(1);
    EXPECT_EQ(calls, 1);
    stepFrames(28);
    EXPECT_EQ(calls, 1);
    stepFrames(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, RepeatCountsRoundsAndRestartsFromTheTargetsState) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.1f, Vec2(5.0f, 0.0f)), CallFunc::create([&] { ++calls; })), 3));
    stepFor(1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-4f);
}

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    Node* node = addNode();
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }))));
    Director::getInstance()->step(0.6f);
    EXPECT_EQ(rounds, 2);
    Director::getInstance()->step(0.15f);
    EXPECT_EQ(rounds, 3);
    stepFor(10.0f);
    EXPECT_EQ(rounds, 43);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, CallbackMayStopEverythingOnItsOwnNode) {
    Node* node = addNode();
    bool after = false;
    node->runAction(Sequence::create(CallFunc::create([node] { node->stopAllActions(); }),
                                     CallFunc::create([&] { after = true; })));
    node->runAction(MoveBy::create(1.0f, Vec2(10.0f, 0.0f)));
    stepFrames(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackMayRemoveAndDestroyItsOwnNode) {
    Node* node = addNode();
    bool after = false;
    node->runAction(Sequence::create(CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&] { after = true; })));
    stepFrames(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Node* node = addNode();
    for (int tag : {7, 7, 8}) {
        Action* action = node->runAction(DelayTime::create(1.0f));
        action->setTag(tag);
    }
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 2u);
    ASSERT_NE(node->getActionByTag(8), nullptr);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 1u);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, PausedTargetHoldsItsActionsWhileOthersRun) {
    Node* paused = addNode();
    Node* running = addNode();
    paused->runAction(MoveTo::create(1.0f, Vec2(60.0f, 0.0f)));
    running->runAction(MoveTo::create(1.0f, Vec2(60.0f, 0.0f)));
    stepFrames(10);
    paused->pause();
    stepFrames(20);
    EXPECT_FLOAT_EQ(paused->getPositionX(), 10.0f);
    EXPECT_FLOAT_EQ(running->getPositionX(), 30.0f);
    paused->resume();
    stepFrames(10);
    EXPECT_FLOAT_EQ(paused->getPositionX(), 20.0f);
}

TEST_F(ActionTest, ActionsWaitUntilTheNodeEntersTheRunningScene) {
    auto* node = Node::create();
    node->retain();
    node->runAction(MoveTo::create(1.0f, Vec2(60.0f, 0.0f)));
    stepFrames(1);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene()->addChild(node);
    node->release();
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(ActionTest, RunningActionIsNotSharedWithASecondNodeButMayRunAgainOnceDone) {
    Node* a = addNode();
    Node* b = addNode();
    auto* move = MoveBy::create(kFrame, Vec2(5.0f, 0.0f));
    move->retain();
    a->runAction(move);
    b->runAction(move);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    stepFrames(1);
    b->runAction(move);
    stepFrames(1);
    EXPECT_EQ(a->getPositionX(), 5.0f);
    EXPECT_EQ(b->getPositionX(), 5.0f);
    move->release();
}

TEST_F(ActionTest, CloneRunsIndependentlyOnAnotherNode) {
    Node* a = addNode();
    Node* b = addNode();
    auto* original = Sequence::create(MoveBy::create(0.5f, Vec2(10.0f, 0.0f)), ScaleTo::create(0.5f, 2.0f));
    a->runAction(original);
    b->setPosition(100.0f, 0.0f);
    b->runAction(original->clone());
    stepFor(1.0f);
    EXPECT_EQ(a->getPositionX(), 10.0f);
    EXPECT_EQ(b->getPositionX(), 110.0f);
    EXPECT_EQ(b->getScale(), 2.0f);
}

TEST_F(ActionTest, SubclassOverridingUpdateSeesTimeFromZeroToOne) {
    struct Recording : ActionInterval {
        std::vector<float>* seen = nullptr;
        void update(float t) override { seen->push_back(t); }
        Recording* clone() const override { return nullptr; }
    };
    std::vector<float> seen;
    auto* action = new Recording;
    action->initWithDuration(4 * kFrame);
    action->seen = &seen;
    action->autorelease();
    addNode()->runAction(action);
    stepFrames(6);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0.25f);
    EXPECT_FLOAT_EQ(seen[1], 0.5f);
    EXPECT_EQ(seen[3], 1.0f);
}

TEST_F(ActionTest, RotateToTakesTheShortWayRound) {
    Node* node = addNode();
    node->setRotation(350.0f);
    node->runAction(RotateTo::create(1.0f, 10.0f));
    stepFrames(30);
    EXPECT_FLOAT_EQ(node->getRotation(), 360.0f);
    stepFrames(30);
    EXPECT_EQ(node->getRotation(), 10.0f);
}

TEST_F(ActionTest, TheTurnAboutTheVerticalAxisStepsWithTheClockAndLeavesThePlaneAlone) {
    Node* node = addNode();
    node->setRotation(30.0f);
    node->setScale(0.5f);
    node->runAction(Sequence::create(RotateBy::createAboutY(1.0f, 90.0f), RotateBy::createAboutY(0.5f, -90.0f)));
    stepFrames(30);
    EXPECT_NEAR(node->getRotationY(), 45.0f, 1e-3f);
    stepFrames(30);
    EXPECT_NEAR(node->getRotationY(), 90.0f, 1e-3f);
    stepFrames(15);
    EXPECT_NEAR(node->getRotationY(), 45.0f, 1e-3f);
    stepFrames(15);
    EXPECT_EQ(node->getRotationY(), 0.0f);
    EXPECT_EQ(node->getRotation(), 30.0f);
    EXPECT_EQ(node->getScaleX(), 0.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // The Y form of the absolute turn also goes the short way round.
    node->setRotationY(350.0f);
    node->runAction(RotateTo::createAboutY(1.0f, 10.0f));
    stepFrames(30);
    EXPECT_NEAR(node->getRotationY(), 360.0f, 1e-3f);
    stepFrames(30);
    EXPECT_EQ(node->getRotationY(), 10.0f);
    EXPECT_EQ(node->getRotation(), 30.0f);
}

}  // namespace
}  // namespace platform
