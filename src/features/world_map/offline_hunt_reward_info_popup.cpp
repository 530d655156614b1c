#include "features/world_map/offline_hunt_reward_info_popup.h"

#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"

namespace {

const bool offlineHuntPopupRegistered = [] {
    PacketManager::screens().sendOfflineHuntReward = [] {
        if (OfflineHuntRewardInfoPopup* popup = OfflineHuntRewardInfoPopup::getFromHud())
            popup->sendOfflineHuntReward();
    };
    return true;
}();

const bool offlineHuntRewardInfoPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory("OfflineHuntRewardInfoPopup",
                                    []() -> platform::Node* { return OfflineHuntRewardInfoPopup::create(); });
    return true;
}();

}  // namespace

OfflineHuntRewardInfoPopup* OfflineHuntRewardInfoPopup::create() {
    auto* popup = new OfflineHuntRewardInfoPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

OfflineHuntRewardInfoPopup* OfflineHuntRewardInfoPopup::getFromHud() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return nullptr;
    for (PopupBase* popup : hud->popupList) {
        if (auto* hunt = dynamic_cast<OfflineHuntRewardInfoPopup*>(popup)) return hunt;
    }
    return nullptr;
}

// The reward request comes with the offline-hunt screens.
void OfflineHuntRewardInfoPopup::sendOfflineHuntReward() {}
