#pragma once
#include "scene/popup_base.h"

// The choice of one reward among a box's offered rewards.
// Built once by the HUD, hidden until it is shown.
class ResourceSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "ResourceSelectPopup";

    static ResourceSelectPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "ResourceSelectPopup"; }

protected:
    ResourceSelectPopup() = default;
};
