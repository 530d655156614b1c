#pragma once
#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// The looping shine laid over a full progress gauge: a light sweeping along it and a glow round it.
class GaugeEffect : public platform::Node {
public:
    // Autoreleased; hidden until started.
    static GaugeEffect* create(const platform::Size& gaugeSize);

    void startEffect();
    void stopEffect();
    void resize(const platform::Size& gaugeSize);

    const platform::Size& getGaugeSize() const { return gaugeSize; }
    platform::Sprite* getShine() const { return shine; }
    platform::Scale9Sprite* getGlow() const { return glow; }

    const char* getTypeName() const override { return "GaugeEffect"; }

protected:
    explicit GaugeEffect(const platform::Size& size) : gaugeSize(size) {}
    bool initEffect();

private:
    platform::Size gaugeSize;
    platform::Sprite* shine = nullptr;
    platform::Scale9Sprite* glow = nullptr;
};
