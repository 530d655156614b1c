#pragma once
#include "platform/scene/layer.h"

// A layer that swallows the touches that begin inside its bounds while it and its parent show.
class PLayer : public platform::Layer {
public:
    // With its touch listener on.
    static PLayer* create();

    // A second on keeps the one listener; off lets touches through again.
    void setTouchEvent(bool on);
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    const char* getTypeName() const override { return "PLayer"; }

protected:
    PLayer() = default;
};
