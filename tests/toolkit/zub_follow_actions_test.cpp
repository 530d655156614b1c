#include "toolkit/zub_follow_actions.h"

#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"

namespace {

using platform::Node;
using platform::Vec2;
using ZubNode::ZubFollowBezier;
using ZubNode::ZubFollowMove;

constexpr float kNear = 1e-3f;

void expectAt(const Node* node, const Vec2& expected, const char* what) {
    EXPECT_NEAR(node->getPositionX(), expected.x, kNear) << what;
    EXPECT_NEAR(node->getPositionY(), expected.y, kNear) << what;
}

// A mover at the origin and a followed node at (200, 0), both in the running scene. Flights last
// one second, 60 frames.
class ZubFollowActionsTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        mover = Node::create();
        scene()->addChild(mover);
        followed = Node::create();
        followed->setPosition(200, 0);
        scene()->addChild(followed);
    }

    // The followed node steps `step` before every frame, as an owner moving it would.
    void flyWhileFollowedMoves(const Vec2& step, int frames = 60) {
        for (int i = 0; i < frames; ++i) {
            followed->setPosition(followed->getPosition() + step);
            support::stepFrames(1);
        }
    }

    Node* mover = nullptr;
    Node* followed = nullptr;
};

TEST_F(ZubFollowActionsTest, StraightMoveToAStillNodeIsLinear) {
    mover->runAction(ZubFollowMove::create(1.0f, followed, false, Vec2::ZERO, 0.0f));
    support::stepFrames(30);
    expectAt(mover, Vec2(100, 0), "half-way");
    support::stepFrames(30);
    expectAt(mover, Vec2(200, 0), "end");
    EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);
}

TEST_F(ZubFollowActionsTest, StraightMoveEndsWhereAMovingNodeIsAtTheEnd) {
    const struct {
        const char* what;
        Vec2 offset;
        float distance;
        Vec2 fromFollowed;
    } cases[] = {
        {"on it", Vec2::ZERO, 0.0f, Vec2::ZERO},
        {"offset", Vec2(0, 30), 0.0f, Vec2(0, 30)},
        {"stop distance, on the mover's side", Vec2::ZERO, 50.0f, Vec2(-50, 0)},
        {"offset ignored with a stop distance", Vec2(0, 30), 50.0f, Vec2(-50, 0)},
    };
    for (const auto& c : cases) {
        mover->setPosition(0, 0);
        followed->setPosition(200, 0);
        mover->runAction(ZubFollowMove::create(1.0f, followed, false, c.offset, c.distance));
        flyWhileFollowedMoves(Vec2(5, 0));
        EXPECT_EQ(mover->getNumberOfRunningActions(), 0u) << c.what;
        expectAt(mover, followed->getPosition() + c.fromFollowed, c.what);
    }
}

TEST_F(ZubFollowActionsTest, StopDistanceHoldsOffAFollowedNodeAtAnAngle) {
    followed->setPosition(300, 400);
    mover->runAction(ZubFollowMove::create(0.5f, followed, false, Vec2::ZERO, 50.0f));
    support::stepFor(0.5f);
    expectAt(mover, Vec2(270, 360), "50 short along the line between them");
}

TEST_F(ZubFollowActionsTest, RotateTurnsTheMoverToFaceItsWay) {
    const struct {
        Vec2 followedAt;
        float rotation;
    } cases[] = {{{0, 200}, 0.0f}, {{200, 0}, 90.0f}, {{0, -200}, 180.0f}, {{-200, 0}, 270.0f}};
    for (const auto& c : cases) {
        mover->setPosition(0, 0);
        mover->setRotation(45.0f);
        followed->setPosition(c.followedAt);
        mover->runAction(ZubFollowMove::create(1.0f, followed, true, Vec2::ZERO, 0.0f));
        support::stepFrames(10);
        EXPECT_NEAR(mover->getRotation(), c.rotation, kNear) << c.followedAt.x << "," << c.followedAt.y;
        mover->stopAllActions();
    }
    mover->setRotation(45.0f);
    mover->runAction(ZubFollowMove::create(1.0f, followed, false, Vec2::ZERO, 0.0f));
    support::stepFrames(10);
    EXPECT_EQ(mover->getRotation(), 45.0f);
}

TEST_F(ZubFollowActionsTest, StraightMoveCarriesMovesMadeByOthers) {
    mover->runAction(ZubFollowMove::create(1.0f, followed, false, Vec2::ZERO, 0.0f));
    support::stepFrames(30);
    mover->setPosition(mover->getPosition() + Vec2(0, 40));
    support::stepFrames(1);
    // Overwriting would have put it back on the line at y 0.
    EXPECT_NEAR(mover->getPositionY(), 40.0f, kNear);
    EXPECT_NEAR(mover->getPositionX(), 200.0f * 31 / 60, 0.01f);
    support::stepFrames(29);
    expectAt(mover, Vec2(200, 0), "still lands on the followed node");
}

TEST_F(ZubFollowActionsTest, ArcRisesByItsHeightWithControlPointsAtThirds) {
    // Half-way on the cubic: 0.375 of both control points plus 0.125 of the end, where the
    // control points sit at 0.33 and 0.66 of (200, 0), raised by the height.
    const struct {
        float height;
        Vec2 halfWay;
    } cases[] = {{0.0f, {99.25f, 0.0f}}, {100.0f, {99.25f, 75.0f}}, {-40.0f, {99.25f, -30.0f}}};
    for (const auto& c : cases) {
        mover->setPosition(0, 0);
        mover->runAction(ZubFollowBezier::create(1.0f, followed, c.height, Vec2::ZERO));
        support::stepFrames(30);
        EXPECT_NEAR(mover->getPositionX(), c.halfWay.x, 0.01f) << c.height;
        EXPECT_NEAR(mover->getPositionY(), c.halfWay.y, 0.01f) << c.height;
        support::stepFrames(30);
        expectAt(mover, Vec2(200, 0), "end");
    }
}

TEST_F(ZubFollowActionsTest, ArcReachesAMovingNodePlusItsOffset) {
    mover->runAction(ZubFollowBezier::create(1.0f, followed, 150.0f, Vec2(0, 30)));
    flyWhileFollowedMoves(Vec2(4, -3));
    EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);
    expectAt(mover, followed->getPosition() + Vec2(0, 30), "end");
    EXPECT_EQ(mover->getRotation(), 0.0f);
}

TEST_F(ZubFollowActionsTest, FollowedNodeThatLeavesTheSceneStaysTheDestination) {
    mover->runAction(ZubFollowMove::create(1.0f, followed, false, Vec2::ZERO, 0.0f));
    auto* arc = Node::create();
    scene()->addChild(arc);
    arc->runAction(ZubFollowBezier::create(1.0f, followed, 80.0f, Vec2::ZERO));
    support::stepFrames(20);
    // The actions hold the last reference from here on.
    followed->removeFromParent();
    followed = nullptr;
    support::stepFrames(40);
    expectAt(mover, Vec2(200, 0), "straight");
    expectAt(arc, Vec2(200, 0), "arc");
}

TEST_F(ZubFollowActionsTest, CloneFliesTheSameWayFromItsOwnStart) {
    auto* original = ZubFollowMove::create(0.5f, followed, false, Vec2::ZERO, 50.0f);
    auto* copy = original->clone();
    EXPECT_EQ(copy->getDuration(), 0.5f);
    auto* other = Node::create();
    other->setPosition(200, 300);
    scene()->addChild(other);
    mover->runAction(original);
    other->runAction(copy);
    auto* arc = ZubFollowBezier::create(0.5f, followed, 60.0f, Vec2(10, 0));
    auto* third = Node::create();
    scene()->addChild(third);
    third->runAction(arc->clone());
    support::stepFor(0.5f);
    expectAt(mover, Vec2(150, 0), "original");
    expectAt(other, Vec2(200, 50), "clone");
    expectAt(third, Vec2(210, 0), "arc clone");
}

TEST_F(ZubFollowActionsTest, WithoutAFollowedNodeNothingMoves) {
    mover->setPosition(10, 20);
    mover->runAction(ZubFollowMove::create(0.5f, nullptr, true, Vec2::ZERO, 0.0f));
    mover->runAction(ZubFollowBezier::create(0.5f, nullptr, 50.0f, Vec2::ZERO));
    support::stepFor(0.5f);
    expectAt(mover, Vec2(10, 20), "still");
    EXPECT_EQ(mover->getRotation(), 0.0f);
}

}  // namespace
