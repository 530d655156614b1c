#pragma once
#include <functional>

#include "scene/popup_base.h"

// The extra work reward window: the boxes earned while the game was away and the advert doubling.
// Built once by the HUD, hidden until it is shown.
class OfflineRewardPopup : public PopupBase {
public:
    static constexpr const char* kName = "OfflineRewardPopup";

    static OfflineRewardPopup* create();
    void initUI() override {}

    // --- The extra-work strip's needs: the popup shown for the extra-work reward; `collected`
    // runs once the reward is collected (collectReward).
    void showRewardPopup(std::function<void()> collected);
    void collectReward();
    // --- end of the extra-work strip's needs ---

    const char* getTypeName() const override { return "OfflineRewardPopup"; }

protected:
    OfflineRewardPopup() = default;

private:
    std::function<void()> collectedCallback;
};
