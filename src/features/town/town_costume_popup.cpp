#include "features/town/town_costume_popup.h"

#include "scene/game_scene_ui.h"

namespace {

// The HUD builds one, hidden, when the main scene starts.
const bool townCostumePopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory("TownCostumePopup", []() -> platform::Node* { return TownCostumePopup::create(); });
    return true;
}();

}  // namespace

TownCostumePopup* TownCostumePopup::create() {
    auto* popup = new TownCostumePopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
