#include "platform/scene/layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "support/platform_test.h"

namespace {

using platform::Event;
using platform::Touch;
using platform::Vec2;

// Registers its listener through the layer's helper and records which handlers it reached.
class ProbeLayer : public platform::Layer {
public:
    static ProbeLayer* create() {
        auto* layer = new ProbeLayer;
        layer->init();
        layer->autorelease();
        return layer;
    }
    platform::EventListenerTouchOneByOne* listen(bool swallow) { return registerTouchListener(swallow); }

    bool onTouchBegan(Touch*, Event*) override {
        calls.push_back("began");
        return true;
    }
    void onTouchMoved(Touch*, Event*) override { calls.push_back("moved"); }
    void onTouchEnded(Touch*, Event*) override { calls.push_back("ended"); }
    void onTouchCancelled(Touch*, Event*) override { calls.push_back("cancelled"); }

    std::vector<std::string> calls;
};

class LayerTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Behind the layer: hears what the layer lets through.
        auto* backstop = platform::Node::create();
        scene()->addChild(backstop, -1);
        auto* listener = platform::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++backstopTouches_;
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, backstop);
        layer_ = ProbeLayer::create();
        scene()->addChild(layer_);
    }

    static platform::EventDispatcher* dispatcher() {
        return platform::Director::getInstance()->getEventDispatcher();
    }

    ProbeLayer* layer_ = nullptr;
    int backstopTouches_ = 0;
};

TEST_F(LayerTest, RegisteredListenerReachesTheOverridesAndSitsInTheSlot) {
    platform::EventListenerTouchOneByOne* listener = layer_->listen(true);
    EXPECT_EQ(layer_->getTouchListener(), listener);
    EXPECT_TRUE(dispatcher()->hasEventListener(listener));
    EXPECT_EQ(listener->getAssociatedNode(), layer_);
    dispatcher()->injectTouchBegan(0, Vec2(1, 1));
    dispatcher()->injectTouchMoved(0, Vec2(2, 2));
    dispatcher()->injectTouchEnded(0, Vec2(2, 2));
    dispatcher()->injectTouchBegan(0, Vec2(1, 1));
    dispatcher()->injectTouchCancelled(0, Vec2(1, 1));
    EXPECT_EQ(layer_->calls, (std::vector<std::string>{"began", "moved", "ended", "began", "cancelled"}));
    EXPECT_EQ(backstopTouches_, 0);
}

TEST_F(LayerTest, SwallowFlagDecidesWhetherTheTouchGoesOn) {
    layer_->listen(false);
    tap(Vec2(1, 1));
    EXPECT_EQ(layer_->calls.size(), 2u);
    EXPECT_EQ(backstopTouches_, 1);
}

TEST_F(LayerTest, RegisteringAgainReplacesTheListenerInTheSlot) {
    platform::EventListenerTouchOneByOne* first = layer_->listen(true);
    first->retain();
    platform::EventListenerTouchOneByOne* second = layer_->listen(true);
    EXPECT_FALSE(dispatcher()->hasEventListener(first));
    EXPECT_TRUE(dispatcher()->hasEventListener(second));
    EXPECT_EQ(layer_->getTouchListener(), second);
    tap(Vec2(1, 1));
    EXPECT_EQ(layer_->calls.size(), 2u);
    first->release();
}

}  // namespace
