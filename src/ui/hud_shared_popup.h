#pragma once
#include "scene/game_scene_ui.h"

// The HUD's one shared popup of a kind, found by the kind's node name; null outside the main
// scene.
template <class Popup>
Popup* hudSharedPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? dynamic_cast<Popup*>(hud->getPopup(Popup::kName)) : nullptr;
}
