#pragma once
#include "platform/scene/layer.h"
#include "toolkit/touch_switch_layer.h"

// A layer that swallows the touches that begin inside its bounds while it and its parent show.
class PLayer : public TouchSwitchLayer<platform::Layer> {
public:
    // With its touch listener on.
    static PLayer* create();

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    const char* getTypeName() const override { return "PLayer"; }

protected:
    PLayer() = default;
};
