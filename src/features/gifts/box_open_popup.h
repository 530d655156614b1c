#pragma once
#include "scene/popup_base.h"

// The box opening window: a box's contents drawn and shown as they come out.
// Built once by the HUD, hidden until it is shown.
class BoxOpenPopup : public PopupBase {
public:
    static constexpr const char* kName = "BoxOpenPopup";

    static BoxOpenPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "BoxOpenPopup"; }

protected:
    BoxOpenPopup() = default;
};
