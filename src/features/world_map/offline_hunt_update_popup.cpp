#include "features/world_map/offline_hunt_update_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool offlineHuntUpdatePopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(OfflineHuntUpdatePopup::kName, []() -> platform::Node* { return OfflineHuntUpdatePopup::create(); });
    return true;
}();

}  // namespace

OfflineHuntUpdatePopup* OfflineHuntUpdatePopup::create() { return initSharedPopup(new OfflineHuntUpdatePopup); }
