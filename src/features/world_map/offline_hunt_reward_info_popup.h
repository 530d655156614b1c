#pragma once
#include "scene/popup_base.h"

// The HUD's offline-hunt reward popup: what the hunt on the chosen tile earned while the game was
// away. The resync after the background asks it for the reward.
class OfflineHuntRewardInfoPopup : public PopupBase {
public:
    static OfflineHuntRewardInfoPopup* create();
    // The HUD's popup of this kind, shown or not; null when the HUD holds none.
    static OfflineHuntRewardInfoPopup* getFromHud();

    void initUI() override {}
    // Requests the offline-hunt reward and shows it when it arrives.
    virtual void sendOfflineHuntReward();

    const char* getTypeName() const override { return "OfflineHuntRewardInfoPopup"; }

protected:
    OfflineHuntRewardInfoPopup() = default;
};
