#include "toolkit/touch_layer_color.h"

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"

namespace ZubNode {

TouchLayerColor* TouchLayerColor::create(const platform::Color4B& color) {
    auto* layer = new TouchLayerColor;
    return switchedOn(layer, layer->initWithColor(color));
}

bool TouchLayerColor::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    // The layer's own flag alone, as for the plain touch layer.
    return isVisible();
}

}  // namespace ZubNode
