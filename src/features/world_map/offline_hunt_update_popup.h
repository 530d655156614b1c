#pragma once
#include "scene/popup_base.h"

// The change of the tile the offline hunt runs on.
// Built once by the HUD, hidden until it is shown.
class OfflineHuntUpdatePopup : public PopupBase {
public:
    static constexpr const char* kName = "OfflineHuntUpdatePopup";

    static OfflineHuntUpdatePopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "OfflineHuntUpdatePopup"; }

protected:
    OfflineHuntUpdatePopup() = default;
};
