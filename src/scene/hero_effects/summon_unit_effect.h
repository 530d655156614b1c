#pragma once
#include "platform/scene/layer.h"

// The HUD's overlay of the summon effect: the summoning animation and then the summoned heroes' result. Built once, hidden until it plays; the back key closes it only
// once the result shows.
class SummonUnitEffect : public platform::Layer {
public:
    static constexpr const char* kName = "SummonUnitEffect";
    static SummonUnitEffect* create();
    bool init() override;

    // Closes the overlay, result and all.
    virtual void hidePopup();
    // Shown once the animation has reached the result.
    platform::Node* getResultNode() const { return resultNode; }

    const char* getTypeName() const override { return "SummonUnitEffect"; }

protected:
    SummonUnitEffect() = default;

private:
    platform::Node* resultNode = nullptr;
};
