#include "features/gifts/box_open_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool boxOpenPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(BoxOpenPopup::kName, []() -> platform::Node* { return BoxOpenPopup::create(); });
    return true;
}();

}  // namespace

BoxOpenPopup* BoxOpenPopup::create() { return initSharedPopup(new BoxOpenPopup); }
