#pragma once
#include "scene/popup_base.h"

// What the extra work strip pays per stage and box.
// Built once by the HUD, hidden until it is shown.
class OfflineRewardInfoPopup : public PopupBase {
public:
    static constexpr const char* kName = "OfflineRewardInfoPopup";

    static OfflineRewardInfoPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "OfflineRewardInfoPopup"; }

protected:
    OfflineRewardInfoPopup() = default;
};
