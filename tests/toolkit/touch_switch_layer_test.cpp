#include "toolkit/touch_switch_layer.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/input/event_listener_touch.h"
#include "toolkit/p_layer.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/touch_layer.h"
#include "toolkit/touch_layer_color.h"
#include "touch_fixture.h"

namespace {

using platform::Color4B;
using platform::Vec2;
using ZubNode::TouchLayer;
using ZubNode::TouchLayerColor;

template <class Layer>
Layer* made() {
    if constexpr (std::is_base_of_v<platform::LayerColor, Layer>) return Layer::create(Color4B(0, 0, 0, 100));
    else return Layer::create();
}

template <class Layer>
class TouchSwitchLayerTest : public toolkit_test::TouchTest {
protected:
    // Taps a corner and the middle of the window; the backstop counts the taps that got through.
    void tapCornerAndMiddle() {
        tap(Vec2(10, 10));
        tap(Vec2(375, 667));
    }
};

using SwitchedLayers = ::testing::Types<PLayer, PLayerColor, TouchLayer, TouchLayerColor>;
TYPED_TEST_SUITE(TouchSwitchLayerTest, SwitchedLayers);

// The plain and coloured layers of both kinds share one switch: a second on keeps the one listener,
// off takes it away and lets touches through (twice off changes nothing), and on again puts a new
// listener in place that blocks again.
TYPED_TEST(TouchSwitchLayerTest, TheSwitchKeepsOneListenerAndOffLetsTouchesThrough) {
    TypeParam* layer = made<TypeParam>();
    ASSERT_NE(layer, nullptr);
    this->scene()->addChild(layer);
    platform::EventListenerTouchOneByOne* first = layer->getTouchListener();
    ASSERT_NE(first, nullptr);
    layer->setTouchEvent(true);
    EXPECT_EQ(layer->getTouchListener(), first);
    EXPECT_TRUE(this->dispatcher()->hasEventListener(first));
    this->tapCornerAndMiddle();
    EXPECT_EQ(this->backstopTouches(), 0);

    first->retain();
    layer->setTouchEvent(false);
    EXPECT_EQ(layer->getTouchListener(), nullptr);
    EXPECT_FALSE(this->dispatcher()->hasEventListener(first));
    this->tapCornerAndMiddle();
    EXPECT_EQ(this->backstopTouches(), 2);

    layer->setTouchEvent(false);
    layer->setTouchEvent(true);
    platform::EventListenerTouchOneByOne* second = layer->getTouchListener();
    EXPECT_NE(second, first);
    EXPECT_TRUE(this->dispatcher()->hasEventListener(second));
    layer->setTouchEvent(true);
    EXPECT_EQ(layer->getTouchListener(), second);
    this->tapCornerAndMiddle();
    EXPECT_EQ(this->backstopTouches(), 2);
    first->release();
}

}  // namespace
