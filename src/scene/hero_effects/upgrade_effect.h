#pragma once
#include "platform/scene/layer.h"

// The HUD's overlay of the hero upgrade effect: the level-up, evolution or transcendence animation and then its result. Built once, hidden until it plays; the back key closes it only
// once the result shows.
class UpgradeEffect : public platform::Layer {
public:
    static constexpr const char* kName = "UpgradeEffect";
    static UpgradeEffect* create();
    bool init() override;

    // Closes the overlay, result and all.
    virtual void hidePopup();
    // Shown once the animation has reached the result.
    platform::Node* getResultNode() const { return resultNode; }

    const char* getTypeName() const override { return "UpgradeEffect"; }

protected:
    UpgradeEffect() = default;

private:
    platform::Node* resultNode = nullptr;
};
