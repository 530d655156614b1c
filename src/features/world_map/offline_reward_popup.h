#pragma once
#include "scene/popup_base.h"

// The extra work reward window: the boxes earned while the game was away and the advert doubling.
// Built once by the HUD, hidden until it is shown.
class OfflineRewardPopup : public PopupBase {
public:
    static constexpr const char* kName = "OfflineRewardPopup";

    static OfflineRewardPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "OfflineRewardPopup"; }

protected:
    OfflineRewardPopup() = default;
};
