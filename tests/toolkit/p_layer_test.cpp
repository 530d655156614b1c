/*
 * Checks that the plain and coloured layers swallow touches inside their own bounds, and that they
 * stop when they or a parent are hidden. Each test taps points in the running scene and reads the
 * fixture's backstop, whose count is cumulative and rises by one for each tap that got past the
 * layer.
 */
#include "toolkit/p_layer.h"

#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "toolkit/p_layer_color.h"
#include "touch_fixture.h"

namespace {

using platform::Color4B;
using platform::Size;
using platform::Vec2;

using PLayerTest = toolkit_test::TouchTest;

TEST_F(PLayerTest, ColourLayerSwallowsOnlyInsideItsBounds) {
    auto* layer = PLayerColor::create(Color4B(0, 0, 0, 100));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), platform::Director::getInstance()->getWinSize());
    EXPECT_EQ(layer->getOpacity(), 100);
    // The layer now covers x 100 to 300 and y 100 to 200, so (299, 199) is just inside, (50, 150)
    // is left of it and (150, 250) above.
    layer->changeWidthAndHeight(200, 100);
    layer->setPosition(100, 100);
    scene()->addChild(layer);

    tap(Vec2(150, 150));
    tap(Vec2(299, 199));
    EXPECT_EQ(backstopTouches(), 0);
    tap(Vec2(50, 150));
    tap(Vec2(150, 250));
    EXPECT_EQ(backstopTouches(), 2);
}

TEST_F(PLayerTest, HiddenLayerOrHiddenParentLetsTouchesThrough) {
    auto* parent = platform::Node::create();
    scene()->addChild(parent);
    auto* layer = PLayerColor::create(Color4B(0, 0, 0, 100));
    parent->addChild(layer);

    layer->setVisible(false);
    tap(Vec2(375, 667));
    EXPECT_EQ(backstopTouches(), 1);

    layer->setVisible(true);
    parent->setVisible(false);
    tap(Vec2(375, 667));
    EXPECT_EQ(backstopTouches(), 2);

    parent->setVisible(true);
    tap(Vec2(375, 667));
    EXPECT_EQ(backstopTouches(), 2);
}

TEST_F(PLayerTest, BoundsFollowAMovedParent) {
    auto* parent = platform::Node::create();
    parent->setPosition(300, 300);
    scene()->addChild(parent);
    auto* layer = PLayer::create();
    ASSERT_NE(layer, nullptr);
    layer->setContentSize(Size(100, 100));
    parent->addChild(layer);

    // The rectangle is 300 to 400 on both axes in the world. (50, 50) would hit only if the
    // parent's position were ignored.
    tap(Vec2(350, 350));
    EXPECT_EQ(backstopTouches(), 0);
    tap(Vec2(50, 50));
    EXPECT_EQ(backstopTouches(), 1);
}

}  // namespace
