#pragma once
#include "platform/scene/layer_color.h"
#include "toolkit/touch_switch_layer.h"

namespace ZubNode {

// A tinted modal blocker: while it is shown it claims and swallows every touch, wherever the
// touch begins.
class TouchLayerColor : public TouchSwitchLayer<platform::LayerColor> {
public:
    // Window-sized, created with its listener on.
    static TouchLayerColor* create(const platform::Color4B& color);
    const char* getTypeName() const override { return "TouchLayerColor"; }


    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

protected:
    TouchLayerColor() = default;
};

}  // namespace ZubNode
