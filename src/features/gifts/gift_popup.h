#pragma once
#include "scene/popup_base.h"

// The mailbox: the posts with their rewards, taken one by one or all at once.
// Built once by the HUD, hidden until it is shown.
class GiftPopup : public PopupBase {
public:
    static constexpr const char* kName = "GiftPopup";

    static GiftPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "GiftPopup"; }

protected:
    GiftPopup() = default;
};
