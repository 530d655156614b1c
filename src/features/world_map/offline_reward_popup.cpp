#include "features/world_map/offline_reward_popup.h"

#include <utility>

#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool offlineRewardPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(OfflineRewardPopup::kName, []() -> platform::Node* { return OfflineRewardPopup::create(); });
    return true;
}();

// The extra-work strip opens the HUD's popup for its reward.
const bool offlineRewardOpenerInstalled = [] {
    ExtraWorkLayer::SetRewardPopupOpener([](std::function<void()> collected) {
        const GameSceneUI* hud = GameSceneUI::getInstance();
        auto* popup = hud != nullptr ? dynamic_cast<OfflineRewardPopup*>(hud->getPrebuilt(OfflineRewardPopup::kName))
                                     : nullptr;
        if (popup != nullptr) popup->showRewardPopup(std::move(collected));
    });
    return true;
}();

}  // namespace

OfflineRewardPopup* OfflineRewardPopup::create() { return initSharedPopup(new OfflineRewardPopup); }

void OfflineRewardPopup::showRewardPopup(std::function<void()> collected) {
    collectedCallback = std::move(collected);
    showPopup();
}

void OfflineRewardPopup::collectReward() {
    // Taken out first: the callback may open the popup again.
    std::function<void()> collected = std::move(collectedCallback);
    collectedCallback = nullptr;
    hidePopup();
    if (collected) collected();
}
