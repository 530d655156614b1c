#include "toolkit/p_layer_color.h"

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"

PLayerColor* PLayerColor::create(const platform::Color4B& color) {
    auto* layer = new PLayerColor;
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->setTouchEvent(true);
    return layer;
}

void PLayerColor::setTouchEvent(bool on) {
    if (!on) {
        unregisterTouchListener();
    } else if (!getTouchListener()) {
        registerTouchListener(true);
    }
}

bool PLayerColor::onTouchBegan(platform::Touch* touch, platform::Event*) {
    const platform::Node* parent = getParent();
    if ((parent && !parent->isVisible()) || !isVisible()) return false;
    // The bounding box is in the parent's space.
    const platform::Vec2& location = touch->getLocation();
    return getBoundingBox().containsPoint(parent ? parent->convertToNodeSpace(location) : location);
}
