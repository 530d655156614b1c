#include "toolkit/p_layer.h"

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"

PLayer* PLayer::create() {
    auto* layer = new PLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->setTouchEvent(true);
    return layer;
}

void PLayer::setTouchEvent(bool on) {
    if (!on) {
        unregisterTouchListener();
    } else if (!getTouchListener()) {
        registerTouchListener(true);
    }
}

bool PLayer::onTouchBegan(platform::Touch* touch, platform::Event*) {
    const platform::Node* parent = getParent();
    if ((parent && !parent->isVisible()) || !isVisible()) return false;
    // The bounding box is in the parent's space.
    const platform::Vec2& location = touch->getLocation();
    return getBoundingBox().containsPoint(parent ? parent->convertToNodeSpace(location) : location);
}
