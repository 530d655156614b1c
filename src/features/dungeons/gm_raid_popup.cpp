#include "features/dungeons/gm_raid_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool gmRaidPopupFactory = [] {
    GameSceneUI::SetPrebuiltFactory(GmRaidPopup::kName, []() -> platform::Node* { return GmRaidPopup::create(); });
    return true;
}();

}  // namespace

GmRaidPopup* GmRaidPopup::create() { return initSharedPopup(new GmRaidPopup); }
