/*
 * Checks the angle and distance helpers of ZubUtils and its hit tests against nodes and rects.
 * Angles are in degrees, 0 pointing up along +y and growing clockwise, and the rotations of the
 * hit tests turn the same way. getRotate and getPosition are tested apart and then as inverses of
 * one another. The node cases reset the Director around themselves, while the rect cases need no
 * scene objects at all.
 */
#include <gtest/gtest.h>

#include "platform/runtime/director.h"
#include "platform/scene/node.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Rect;
using platform::Size;
using platform::Vec2;

// Wide enough for float trigonometry and for expected values rounded to four decimals, such as
// 7.0711.
constexpr float kNear = 1e-3f;

void expectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
}

// The angle is taken from the y axis and not, as usual in mathematics, from the x axis. A target
// at (-10, 10) lies 45 degrees to the left of up and is reported as 315, not as -45.
TEST(ZubUtilsGeometryTest, GetRotateIsClockwiseFromUp) {
    const struct {
        Vec2 to;
        float angle;
    } cases[] = {
        {{0, 10}, 0.0f},   {{10, 0}, 90.0f},    {{0, -10}, 180.0f},  {{-10, 0}, 270.0f},
        {{10, 10}, 45.0f}, {{-10, 10}, 315.0f}, {{10, -10}, 135.0f},
    };
    for (const auto& c : cases) {
        const float angle = ZubUtils::getRotate(Vec2(0, 0), c.to, false);
        EXPECT_NEAR(angle, c.angle, kNear) << c.to.x << "," << c.to.y;
        EXPECT_GE(angle, 0.0f);
        // The range is half open: a full turn has to come back as 0.
        EXPECT_LT(angle, 360.0f);
    }
    // An origin away from zero shows that the difference of the points counts: (5, 1) lies
    // straight below (5, 5), hence 180. This is also the one call here with true as last argument.
    EXPECT_NEAR(ZubUtils::getRotate(Vec2(5, 5), Vec2(5, 1), true), 180.0f, kNear);
}

// The step is distance times sine in x and distance times cosine in y, added to the origin; 45
// degrees over 10 gives 7.0711 on both axes. Angles beyond one turn are accepted: 450 acts as 90
// and -90 as 270.
TEST(ZubUtilsGeometryTest, GetPositionMovesAlongTheAngle) {
    const struct {
        Vec2 origin;
        float angle;
        Vec2 expected;
    } cases[] = {
        {{0, 0}, 0.0f, {0, 10}},    {{0, 0}, 90.0f, {10, 0}},
        {{0, 0}, 180.0f, {0, -10}}, {{0, 0}, 270.0f, {-10, 0}},
        {{0, 0}, 450.0f, {10, 0}},  {{0, 0}, -90.0f, {-10, 0}},
        {{3, 4}, 90.0f, {13, 4}},   {{0, 0}, 45.0f, {7.0711f, 7.0711f}},
    };
    for (const auto& c : cases) {
        expectNear(ZubUtils::getPosition(c.origin, c.angle, 10.0f, false), c.expected, "angle");
    }
}

// getRotate loses the length, so the distance has to be passed along to get back to the target.
// Two of the targets lie exactly below and exactly right of the origin, where one of the
// differences is zero.
TEST(ZubUtilsGeometryTest, GetPositionUndoesGetRotate) {
    const Vec2 origin(-20, 35);
    for (const Vec2 target : {Vec2(100, 90), Vec2(-50, 10), Vec2(-20, -7), Vec2(3, 35)}) {
        const float angle = ZubUtils::getRotate(origin, target, false);
        expectNear(ZubUtils::getPosition(origin, angle, origin.distance(target), false), target,
                   "round trip");
    }
}

class ZubUtilsCollisionTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Director::getInstance()->reset(); }
    void TearDown() override { platform::Director::getInstance()->reset(); }

    // The node gets no parent and nothing here deletes it, so use it within the test, before
    // TearDown resets the Director.
    static platform::Node* box(const Vec2& position, const Size& size, const Vec2& anchor, float rotation) {
        auto* node = platform::Node::create();
        node->setPosition(position);
        node->setContentSize(size);
        node->setAnchorPoint(anchor);
        node->setRotation(rotation);
        return node;
    }
};

TEST_F(ZubUtilsCollisionTest, UnrotatedNodeIsItsScaledBoxAboutTheAnchor) {
    // Scaling comes before the anchor: 40 by 20 becomes 80 by 30, and the anchor puts 0.25 * 80 =
    // 20 of the width left of x 100 and 0.5 * 30 = 15 of the height below y 50.
    auto* node = box({100, 50}, {40, 20}, {0.25f, 0.5f}, 0.0f);
    node->setScale(2.0f, 1.5f);
    // The box is x 80..160, y 35..65.
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {
        {{100, 50}, true},     {{80.5f, 35.5f}, true}, {{159.5f, 64.5f}, true}, {{79.5f, 50}, false},
        {{160.5f, 50}, false}, {{100, 34.5f}, false},  {{100, 65.5f}, false},   {{150, 60}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZubUtils::isCollisionCheck(node, c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST_F(ZubUtilsCollisionTest, RotatedNodeTurnsItsBoxAboutTheAnchor) {
    // Twice as wide as high, turned a quarter clockwise: it now stands upright.
    auto* node = box({300, 300}, {200, 100}, Vec2::ANCHOR_MIDDLE, 90.0f);
    // The turned box covers x 250..350 and y 200..400. Points such as (300, 399) and (360, 300)
    // would get the opposite answer from the unturned box, so ignoring the rotation fails the
    // test.
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {
        {{300, 399}, true},  {{300, 201}, true},  {{300, 401}, false}, {{340, 300}, true},
        {{360, 300}, false}, {{400, 300}, false}, {{260, 300}, true},  {{240, 300}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZubUtils::isCollisionCheck(node, c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    // Without a node there is nothing to hit: null answers false.
    EXPECT_FALSE(ZubUtils::isCollisionCheck(static_cast<const platform::Node*>(nullptr), Vec2(0, 0)));
}

TEST(ZubUtilsRectCollisionTest, PointAgainstARectTurnedAboutItsCentre) {
    // The pivot is the middle of the rect, (100, 50), not its origin. After a quarter turn the
    // half width of 100 runs vertically: (100, 149) is 99 above the centre and inside, while (160,
    // 50) is 60 to the side, past the half height of 50.
    const Rect rect(0, 0, 200, 100);
    const struct {
        float rotation;
        Vec2 point;
        bool inside;
    } cases[] = {
        {0.0f, {199, 99}, true},
        {0.0f, {201, 50}, false},
        {0.0f, {100, 101}, false},
        // A quarter turn about (100, 50) makes it x 50..150, y -50..150.
        {90.0f, {100, 149}, true},
        {90.0f, {100, 151}, false},
        {90.0f, {100, -49}, true},
        {90.0f, {140, 50}, true},
        {90.0f, {160, 50}, false},
        {180.0f, {199, 99}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZubUtils::isCollisionCheck(rect, c.rotation, c.point), c.inside)
            << c.rotation << " " << c.point.x << "," << c.point.y;
    }
}

// The centre of the second rect is carried into the unturned frame of the first, and the second
// rect is laid around it there with its own size. For {95, 140, 10, 10} at 90 degrees the centre
// (100, 145) is 95 above the pivot, so it lands at x 5 and spans 0..10, which overlaps. Starting
// at y 155 it lands at x -10 and spans -15..-5, which misses.
TEST(ZubUtilsRectCollisionTest, SecondRectIsPlacedByItsTurnedCentre) {
    const Rect rect(0, 0, 200, 100);
    const struct {
        float rotation;
        Rect other;
        bool meets;
    } cases[] = {
        // Centred at (204, 50): it reaches back over the right edge.
        {0.0f, {199, 45, 10, 10}, true},
        {0.0f, {215, 45, 10, 10}, false},
        // Above the centre of a box turned a quarter clockwise means left of centre in the box.
        {90.0f, {95, 140, 10, 10}, true},
        {90.0f, {95, 155, 10, 10}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZubUtils::isCollisionCheck(rect, c.rotation, c.other), c.meets)
            << c.rotation << " " << c.other.origin.x << "," << c.other.origin.y;
    }
}

}  // namespace
