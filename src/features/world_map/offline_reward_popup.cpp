#include "features/world_map/offline_reward_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool offlineRewardPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(OfflineRewardPopup::kName, []() -> platform::Node* { return OfflineRewardPopup::create(); });
    return true;
}();

}  // namespace

OfflineRewardPopup* OfflineRewardPopup::create() { return initSharedPopup(new OfflineRewardPopup); }
