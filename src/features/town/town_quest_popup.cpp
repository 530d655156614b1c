#include "features/town/town_quest_popup.h"

#include "scene/game_scene_ui.h"

namespace {

// The HUD builds one, hidden, when the main scene starts.
const bool townQuestPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory("TownQuestPopup", []() -> platform::Node* { return TownQuestPopup::create(); });
    return true;
}();

}  // namespace

TownQuestPopup* TownQuestPopup::create() {
    auto* popup = new TownQuestPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
