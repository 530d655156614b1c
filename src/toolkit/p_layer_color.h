#pragma once
#include "platform/core/color.h"
#include "platform/scene/layer_color.h"

// A coloured layer that swallows the touches that begin inside its bounds while it and its
// parent show: the container of every system popup.
class PLayerColor : public platform::LayerColor {
public:
    // Full screen, with its touch listener on.
    static PLayerColor* create(const platform::Color4B& color);

    // A second on keeps the one listener; off lets touches through again.
    void setTouchEvent(bool on);
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    const char* getTypeName() const override { return "PLayerColor"; }

protected:
    PLayerColor() = default;
};
