#include "features/world_map/offline_reward_info_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool offlineRewardInfoPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(OfflineRewardInfoPopup::kName, []() -> platform::Node* { return OfflineRewardInfoPopup::create(); });
    return true;
}();

}  // namespace

OfflineRewardInfoPopup* OfflineRewardInfoPopup::create() { return initSharedPopup(new OfflineRewardInfoPopup); }
