#include "features/town/town_multi_shop_popup.h"

#include "scene/game_scene_ui.h"

namespace {

// The HUD builds one, hidden, when the main scene starts.
const bool townMultiShopPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory("TownMultiShopPopup", []() -> platform::Node* { return TownMultiShopPopup::create(); });
    return true;
}();

}  // namespace

TownMultiShopPopup* TownMultiShopPopup::create() {
    auto* popup = new TownMultiShopPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
