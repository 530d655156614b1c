#include "toolkit/touch_layer.h"

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"

namespace ZubNode {

TouchLayer* TouchLayer::create() {
    auto* layer = new TouchLayer;
    return switchedOn(layer, layer->init());
}

bool TouchLayer::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    // The layer's own flag alone: under a hidden parent it still blocks.
    if (!isVisible()) return false;
    // The layer's own rectangle, in its own space, so that its position, scale and parents count.
    return platform::Rect(platform::Vec2::ZERO, getContentSize())
        .containsPoint(convertTouchToNodeSpace(touch));
}

}  // namespace ZubNode
