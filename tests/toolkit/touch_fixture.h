#pragma once
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/node.h"
#include "support/platform_test.h"

namespace toolkit_test {

// An empty node of that size, standing in for an image.
inline platform::Node* image(float width, float height) {
    platform::Node* node = platform::Node::create();
    node->setContentSize(platform::Size(width, height));
    return node;
}

// A running scene with touches injected one step at a time, and a backstop behind everything
// that counts the touches nothing in front of it swallowed.
class TouchTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto* node = platform::Node::create();
        scene()->addChild(node, -100);
        auto* listener = platform::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](platform::Touch*, platform::Event*) {
            ++backstopTouches_;
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    static platform::EventDispatcher* dispatcher() {
        return platform::Director::getInstance()->getEventDispatcher();
    }
    static void down(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchBegan(id, p); }
    static void move(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchMoved(id, p); }
    static void up(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchEnded(id, p); }
    static void cancel(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchCancelled(id, p); }

    int backstopTouches() const { return backstopTouches_; }

private:
    int backstopTouches_ = 0;
};

}  // namespace toolkit_test
