#pragma once
#include "platform/scene/layer.h"
#include "toolkit/touch_switch_layer.h"

namespace ZubNode {

// Claims and swallows every touch that begins inside its own rectangle while it is shown, so
// that nothing behind it reacts.
class TouchLayer : public TouchSwitchLayer<platform::Layer> {
public:
    // Created with its listener on.
    static TouchLayer* create();
    const char* getTypeName() const override { return "TouchLayer"; }


    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

protected:
    TouchLayer() = default;
};

}  // namespace ZubNode
