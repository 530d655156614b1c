/*
 * Creates a colored layer that claims touches through claimsInParentBounds; initWithColor has
 * already run when switchedOn receives the layer and its result.
 */
#include "toolkit/p_layer_color.h"

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"

PLayerColor* PLayerColor::create(const platform::Color4B& color) {
    auto* layer = new PLayerColor;
    return switchedOn(layer, layer->initWithColor(color));
}

bool PLayerColor::onTouchBegan(platform::Touch* touch, platform::Event*) { return claimsInParentBounds(touch); }
