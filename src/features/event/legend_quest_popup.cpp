#include "features/event/legend_quest_popup.h"

#include "scene/game_scene_ui.h"

LegendQuestPopup* LegendQuestPopup::create() {
    auto* popup = new LegendQuestPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

namespace {

// The HUD's legend button opens a new list each time.
const bool legendQuestPopupRegistered = [] {
    GameSceneUI::SetLegendQuestPopupFactory([]() -> PopupBase* { return LegendQuestPopup::create(); });
    return true;
}();

}  // namespace
