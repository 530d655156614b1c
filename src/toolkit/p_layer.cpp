/*
 * Creates a layer that leaves each touch decision to claimsInParentBounds; switchedOn receives its
 * init result with the layer.
 */
#include "toolkit/p_layer.h"

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"

PLayer* PLayer::create() {
    auto* layer = new PLayer;
    return switchedOn(layer, layer->init());
}

bool PLayer::onTouchBegan(platform::Touch* touch, platform::Event*) { return claimsInParentBounds(touch); }
