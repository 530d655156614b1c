#include "ui/popups/resource_select_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool resourceSelectPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(ResourceSelectPopup::kName, []() -> platform::Node* { return ResourceSelectPopup::create(); });
    return true;
}();

}  // namespace

ResourceSelectPopup* ResourceSelectPopup::create() { return initSharedPopup(new ResourceSelectPopup); }
