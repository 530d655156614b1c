#pragma once
#include "scene/popup_base.h"

// The creature pass: its missions and the free and paid rewards of each step.
class ZuvuvorPassPopup : public PopupBase {
public:
    static constexpr const char* kName = "ZuvuvorPassPopup";

    static ZuvuvorPassPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "ZuvuvorPassPopup"; }

protected:
    ZuvuvorPassPopup() = default;
};
