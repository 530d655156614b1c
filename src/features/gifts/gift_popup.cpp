#include "features/gifts/gift_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool giftPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(GiftPopup::kName, []() -> platform::Node* { return GiftPopup::create(); });
    return true;
}();

}  // namespace

GiftPopup* GiftPopup::create() { return initSharedPopup(new GiftPopup); }
