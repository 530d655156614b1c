#pragma once
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"

// The HUD's first popup of that class, shown or not; null without a HUD or such a popup.
template <class Popup>
Popup* hudPopupOf() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return nullptr;
    for (PopupBase* popup : hud->popupList) {
        if (auto* found = dynamic_cast<Popup*>(popup)) return found;
    }
    return nullptr;
}
