#pragma once
#include "scene/popup_base.h"

// The custom package of event 63, whose contents the player picks. So far it opens empty; the
// picking is drawn by the shop's own issue.
class CustomPackagePopup : public PopupBase {
public:
    static constexpr const char* kName = "CustomPackagePopup";
    static CustomPackagePopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return "CustomPackagePopup"; }

protected:
    CustomPackagePopup() = default;
};
