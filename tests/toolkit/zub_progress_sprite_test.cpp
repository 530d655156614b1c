#include "toolkit/zub_progress_sprite.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"

namespace {

using platform::Color3B;
using platform::Color4B;
using platform::MeshVertex;
using platform::Rect;
using platform::SpriteFrame;
using platform::SpriteFrameCache;
using platform::Vec2;
using support::kFrame;
using support::stepFor;
using support::stepFrames;
using ZubNode::ZubSprite;

void expectVertex(const MeshVertex& vertex, float x, float y, float u, float v) {
    EXPECT_FLOAT_EQ(vertex.position.x, x);
    EXPECT_FLOAT_EQ(vertex.position.y, y);
    EXPECT_FLOAT_EQ(vertex.texCoord.x, u);
    EXPECT_FLOAT_EQ(vertex.texCoord.y, v);
}

// A 100 by 20 image: u runs 0..1 left to right, v 0 at the top row and 1 at the bottom.
class ZubSpriteTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        resources_.writePng("res/gauge.png", 100, 20);
    }

    ZubSprite* gauge(int type) {
        ZubSprite* sprite = ZubSprite::create("res/gauge.png");
        EXPECT_NE(sprite, nullptr);
        scene()->addChild(sprite);
        sprite->setProgressType(type);
        return sprite;
    }

    testing_support::ResourceDir resources_;
};

TEST_F(ZubSpriteTest, CreatorsFailWithoutTheirImageAndStartOff) {
    EXPECT_EQ(ZubSprite::create("res/none.png"), nullptr);
    EXPECT_EQ(ZubSprite::createWithSpriteFrameName("none.png"), nullptr);
    ZubSprite* sprite = ZubSprite::create("res/gauge.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getProgressType(), ZubSprite::TYPE_OFF);
    EXPECT_FALSE(sprite->hasCustomMesh());
    // Off, a percentage changes nothing.
    sprite->setPercentage(40.0f);
    EXPECT_EQ(sprite->getPercentage(), 0.0f);
}

struct BarCase {
    const char* name;
    Vec2 mid;
    Vec2 rate;
    bool reverse;
    float value;
    float shown;
    // Drawn rectangle and its texture window.
    float xL, yB, xR, yT;
    float uL, vB, uR, vT;
};

std::ostream& operator<<(std::ostream& out, const BarCase& c) { return out << c.name; }

class ZubSpriteBarTest : public ZubSpriteTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ZubSpriteBarTest, DrawsThePartOfTheImageThatThePercentageCovers) {
    const BarCase& c = GetParam();
    ZubSprite* bar = ZubSprite::create("res/gauge.png");
    ASSERT_NE(bar, nullptr);
    bar->setProgressMid(c.mid);
    bar->setProgressRate(c.rate);
    bar->progressReverse = c.reverse;
    bar->setProgressType(ZubSprite::TYPE_BAR);
    bar->setPercentage(c.value);

    EXPECT_EQ(bar->getPercentage(), c.shown);
    const auto& mesh = bar->getMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices, (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}));
    expectVertex(mesh.vertices[0], c.xL, c.yB, c.uL, c.vB);
    expectVertex(mesh.vertices[1], c.xL, c.yT, c.uL, c.vT);
    expectVertex(mesh.vertices[2], c.xR, c.yT, c.uR, c.vT);
    expectVertex(mesh.vertices[3], c.xR, c.yB, c.uR, c.vB);
}

INSTANTIATE_TEST_SUITE_P(
    ZubSprite, ZubSpriteBarTest,
    ::testing::Values(
        BarCase{"half_from_the_left", {0, 0}, {1, 0}, false, 50, 50, 0, 0, 50, 20, 0, 1, 0.5f, 0},
        BarCase{"above_100_shows_all", {0, 0}, {1, 0}, false, 150, 100, 0, 0, 100, 20, 0, 1, 1, 0},
        BarCase{"below_0_shows_nothing", {0, 0}, {1, 0}, false, -5, 0, 0, 0, 0, 20, 0, 1, 0, 0},
        BarCase{
            "reversed_grows_from_the_right", {0, 0}, {1, 0}, true, 25, 25, 75, 0, 100, 20, 0.75f, 1, 1, 0},
        BarCase{
            "from_the_middle_both_ways", {0.5f, 0}, {1, 0}, false, 50, 50, 25, 0, 75, 20, 0.25f, 1, 0.75f, 0},
        BarCase{"upwards_keeps_the_width", {0, 0}, {0, 1}, false, 50, 50, 0, 0, 100, 10, 0, 1, 1, 0.5f},
        BarCase{"half_spread_at_full", {0, 0}, {0.5f, 0}, false, 100, 100, 0, 0, 50, 20, 0, 1, 0.5f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZubSpriteTest, TheMeshTakesTheNodesColourWhenTheTypeIsSet) {
    ZubSprite* bar = ZubSprite::create("res/gauge.png");
    ASSERT_NE(bar, nullptr);
    bar->setColor(Color3B(10, 20, 30));
    bar->setOpacity(128);
    bar->setProgressType(ZubSprite::TYPE_BAR);
    for (const MeshVertex& vertex : bar->getMesh().vertices)
        EXPECT_EQ(vertex.color, Color4B(10, 20, 30, 128));
}

TEST_F(ZubSpriteTest, ANewFrameKeepsTheTypeAndTheShownPercentage) {
    resources_.writePng("res/sheet.png", 200, 20);
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    frames.addSpriteFrame(SpriteFrame::create("res/sheet.png", Rect(0, 0, 100, 20)), "left.png");
    frames.addSpriteFrame(SpriteFrame::create("res/sheet.png", Rect(100, 0, 100, 20)), "right.png");
    ZubSprite* bar = ZubSprite::createWithSpriteFrameName("left.png");
    ASSERT_NE(bar, nullptr);
    bar->setProgressType(ZubSprite::TYPE_BAR);
    bar->setPercentage(50.0f);
    expectVertex(bar->getMesh().vertices[2], 50, 20, 0.25f, 0);

    bar->setSpriteFrame("right.png");
    EXPECT_TRUE(bar->hasCustomMesh());
    EXPECT_EQ(bar->getPercentage(), 50.0f);
    expectVertex(bar->getMesh().vertices[0], 0, 0, 0.5f, 1);
    expectVertex(bar->getMesh().vertices[2], 50, 20, 0.75f, 0);
}

TEST_F(ZubSpriteTest, SwitchingOffKeepsTheLastMeshUntilTheFrameChanges) {
    resources_.writePng("res/sheet.png", 200, 20);
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create("res/sheet.png", Rect(0, 0, 100, 20)),
                                                   "left.png");
    ZubSprite* bar = gauge(ZubSprite::TYPE_BAR);
    bar->setPercentage(30.0f);
    bar->setProgressType(ZubSprite::TYPE_OFF);
    EXPECT_TRUE(bar->hasCustomMesh());
    bar->setPercentage(80.0f);
    EXPECT_EQ(bar->getPercentage(), 30.0f);
    bar->setSpriteFrame("left.png");
    EXPECT_FALSE(bar->hasCustomMesh());
}

struct PieCase {
    float percentage;
    std::size_t indices;
};

class ZubSpritePieCountTest : public ZubSpriteTest, public ::testing::WithParamInterface<PieCase> {};

TEST_P(ZubSpritePieCountTest, EachEighthIsOneTriangle) {
    ZubSprite* pie = gauge(ZubSprite::TYPE_PIE);
    pie->setPercentage(GetParam().percentage);
    EXPECT_EQ(pie->getMesh().vertices.size(), 10u);
    EXPECT_EQ(pie->getMesh().indices.size(), GetParam().indices);
}

INSTANTIATE_TEST_SUITE_P(ZubSprite, ZubSpritePieCountTest,
                         ::testing::Values(PieCase{0, 0}, PieCase{6.25f, 3}, PieCase{12.5f, 3},
                                           PieCase{13, 6}, PieCase{50, 12}, PieCase{99, 24}, PieCase{100, 24},
                                           PieCase{-5, 0}));

TEST_F(ZubSpriteTest, APieStartsAtTwelveOClockAndFillsClockwise) {
    ZubSprite* pie = gauge(ZubSprite::TYPE_PIE);
    pie->setPercentage(12.5f);
    const auto& mesh = pie->getMesh();
    EXPECT_EQ(mesh.indices, (std::vector<std::uint16_t>{0, 1, 2}));
    expectVertex(mesh.vertices[0], 50, 10, 0.5f, 0.5f);
    expectVertex(mesh.vertices[1], 50, 20, 0.5f, 0);
    expectVertex(mesh.vertices[2], 100, 20, 1, 0);

    // Half an eighth: the far corner sits halfway along the top edge.
    pie->setPercentage(6.25f);
    expectVertex(pie->getMesh().vertices[2], 75, 20, 0.75f, 0);

    // On the right edge the corner slides downwards instead.
    pie->setPercentage(18.75f);
    expectVertex(pie->getMesh().vertices[2], 100, 20, 1, 0);
    expectVertex(pie->getMesh().vertices[3], 100, 15, 1, 0.25f);
}

TEST_F(ZubSpriteTest, AReversedPieFillsCounterClockwise) {
    ZubSprite* pie = ZubSprite::create("res/gauge.png");
    ASSERT_NE(pie, nullptr);
    pie->progressReverse = true;
    pie->setProgressType(ZubSprite::TYPE_PIE);
    pie->setPercentage(6.25f);
    const auto& vertices = pie->getMesh().vertices;
    expectVertex(vertices[1], 50, 20, 0.5f, 0);
    expectVertex(vertices[2], 25, 20, 0.25f, 0);
    expectVertex(vertices[6], 100, 0, 1, 1);

    // Without a horizontal spread the reversed pie is not mirrored and fills clockwise.
    pie->setProgressRate(Vec2(0, 1));
    pie->setPercentage(6.0f);
    pie->setPercentage(6.25f);
    expectVertex(pie->getMesh().vertices[2], 75, 20, 0.75f, 0);
    expectVertex(pie->getMesh().vertices[6], 0, 0, 0, 1);
}

TEST_F(ZubSpriteTest, APieLiesAtTheNodesDepth) {
    ZubSprite* pie = ZubSprite::create("res/gauge.png");
    ASSERT_NE(pie, nullptr);
    pie->setPositionZ(3.0f);
    pie->setProgressType(ZubSprite::TYPE_PIE);
    for (const MeshVertex& vertex : pie->getMesh().vertices) EXPECT_EQ(vertex.position.z, 3.0f);
}

TEST_F(ZubSpriteTest, ATimedChangeRunsAtAConstantRateAndStopsExactlyAtItsTarget) {
    ZubSprite* bar = gauge(ZubSprite::TYPE_BAR);
    bar->setPercentage(80.0f);
    bar->setPercentage(20.0f, 0.5f);
    EXPECT_TRUE(bar->isAnimating());
    // 60 points over half a second: 120 % per second.
    stepFrames(15);
    EXPECT_NEAR(bar->getPercentage(), 50.0f, 0.01f);
    EXPECT_NEAR(bar->getMesh().vertices[2].position.x, 50.0f, 0.01f);
    stepFrames(16);
    EXPECT_EQ(bar->getPercentage(), 20.0f);
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_FALSE(bar->isUpdateScheduled());
}

TEST_F(ZubSpriteTest, ATimedChangeBeyondTheRangeHoldsAtTheEdgeUntilItsTimeIsUp) {
    ZubSprite* bar = gauge(ZubSprite::TYPE_BAR);
    bar->setPercentage(50.0f);
    bar->setPercentage(120.0f, 1.0f);
    stepFor(0.8f);
    EXPECT_EQ(bar->getPercentage(), 100.0f);
    EXPECT_TRUE(bar->isAnimating());
    stepFor(0.25f);
    EXPECT_EQ(bar->getPercentage(), 100.0f);
    EXPECT_FALSE(bar->isAnimating());
}

TEST_F(ZubSpriteTest, ANewTimedChangeReplacesTheRunningOne) {
    ZubSprite* bar = gauge(ZubSprite::TYPE_BAR);
    bar->setPercentage(60.0f, 1.0f);
    stepFrames(30);
    bar->setPercentage(10.0f, 0.0f);
    EXPECT_EQ(bar->getPercentage(), 10.0f);
    // A change without duration is overwritten by the next frame of the running one.
    stepFrames(1);
    EXPECT_NEAR(bar->getPercentage(), 11.0f, 0.01f);
    bar->setPercentage(40.0f, 0.5f);
    stepFor(0.5f + kFrame);
    EXPECT_EQ(bar->getPercentage(), 40.0f);
    EXPECT_FALSE(bar->isAnimating());
}

}  // namespace
