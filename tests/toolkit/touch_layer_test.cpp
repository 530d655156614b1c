/*
 * Checks two blocking layers that differ in reach: the coloured one takes touches wherever they
 * begin, the plain one only within its rectangle. Both look at their own visible flag and not at
 * their parents'. Tests tap a point and read how many touches reached the fixture's backstop, with
 * a parameterised suite covering sizes and positions of the plain layer.
 */
#include "toolkit/touch_layer.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/scene/node.h"
#include "toolkit/touch_layer_color.h"
#include "touch_fixture.h"

namespace {

using platform::Color4B;
using platform::Size;
using platform::Vec2;
using ZubNode::TouchLayer;
using ZubNode::TouchLayerColor;

using TouchLayerTest = toolkit_test::TouchTest;

// Spread over the middle and the outer parts of the window. The hidden-layer test expects one
// backstop touch per point, so its count of 5 must follow this list.
const Vec2 kEverywhere[] = {{0, 0}, {375, 667}, {749, 1333}, {5, 1300}, {740, 3}};

TEST_F(TouchLayerTest, VisibleColourLayerSwallowsEveryTouchWhereverItBegins) {
    auto* layer = TouchLayerColor::create(Color4B(0, 0, 0, 128));
    ASSERT_NE(layer, nullptr);
    // Even a small blocker takes the touches outside its own rectangle.
    layer->changeWidthAndHeight(100, 100);
    scene()->addChild(layer);
    for (const Vec2& p : kEverywhere) tap(p);
    EXPECT_EQ(backstopTouches(), 0);
    EXPECT_EQ(layer->getOpacity(), 128);
}

TEST_F(TouchLayerTest, HiddenColourLayerLetsEveryTouchThrough) {
    auto* layer = TouchLayerColor::create(Color4B(0, 0, 0, 128));
    scene()->addChild(layer);
    layer->setVisible(false);
    for (const Vec2& p : kEverywhere) tap(p);
    EXPECT_EQ(backstopTouches(), 5);
}

// Only a layer's own visible flag counts: under a hidden parent it still blocks, and hiding the layer
// itself lets the touches through.
TEST_F(TouchLayerTest, LayersTestTheirOwnVisibilityOnly) {
    platform::Node* popup = platform::Node::create();
    scene()->addChild(popup);
    auto* colour = TouchLayerColor::create(Color4B(0, 0, 0, 128));
    auto* plain = TouchLayer::create();
    popup->addChild(colour);
    popup->addChild(plain);
    // The popup is hidden while both layers keep their own flag set. They are then switched off
    // one by one, and the backstop gets its first touch once neither is left to block.
    popup->setVisible(false);
    tap(Vec2(375, 667));
    EXPECT_EQ(backstopTouches(), 0);

    colour->setVisible(false);
    tap(Vec2(375, 667));
    EXPECT_EQ(backstopTouches(), 0);  // the plain layer still takes it
    plain->setVisible(false);
    tap(Vec2(375, 667));
    EXPECT_EQ(backstopTouches(), 1);
}

// One placement of the layer, one touch in world coordinates, and whether the layer should take
// it.
struct AreaCase {
    Vec2 position;
    Vec2 touch;
    bool blocked;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// AreaCase; otherwise the parameter is printed in a generic form.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << "layer at (" << c.position.x << ", " << c.position.y << "), touch at (" << c.touch.x << ", "
        << c.touch.y << ")";
}

class TouchLayerAreaTest : public TouchLayerTest, public ::testing::WithParamInterface<AreaCase> {};

// A 300 x 200 layer blocks inside its own rectangle only, wherever it is placed.
TEST_P(TouchLayerAreaTest, BlocksTouchesThatBeginInsideItsRectangle) {
    auto* layer = TouchLayer::create();
    ASSERT_NE(layer, nullptr);
    layer->setContentSize(Size(300, 200));
    layer->setPosition(GetParam().position);
    scene()->addChild(layer);
    tap(GetParam().touch);
    EXPECT_EQ(backstopTouches(), GetParam().blocked ? 0 : 1);
}

// Edges count as inside: (300, 200) is blocked and (301, 100) is not. With the layer at (100,
// 100), the touch at (50, 50) catches a test that ignores the position, and (450, 250) is 350
// across in layer coordinates, past the width of 300.
INSTANTIATE_TEST_SUITE_P(
    Placements, TouchLayerAreaTest,
    ::testing::Values(AreaCase{{0, 0}, {0, 0}, true}, AreaCase{{0, 0}, {300, 200}, true},
                      AreaCase{{0, 0}, {150, 100}, true}, AreaCase{{0, 0}, {301, 100}, false},
                      AreaCase{{0, 0}, {150, 201}, false}, AreaCase{{0, 0}, {600, 900}, false},
                      AreaCase{{100, 100}, {150, 150}, true}, AreaCase{{100, 100}, {399, 299}, true},
                      AreaCase{{100, 100}, {50, 50}, false}, AreaCase{{100, 100}, {450, 250}, false}));

}  // namespace
