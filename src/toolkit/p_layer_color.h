#pragma once
#include "platform/core/color.h"
#include "platform/scene/layer_color.h"
#include "toolkit/touch_switch_layer.h"

// A coloured layer that swallows the touches that begin inside its bounds while it and its
// parent show: the container of every system popup.
class PLayerColor : public TouchSwitchLayer<platform::LayerColor> {
public:
    // Full screen, with its touch listener on.
    static PLayerColor* create(const platform::Color4B& color);

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    const char* getTypeName() const override { return "PLayerColor"; }

protected:
    PLayerColor() = default;
};
