#pragma once
#include "scene/game_scene_ui.h"

// The HUD's one shared popup of a kind, found by the kind's node name; null outside the main
// scene.
template <class Popup>
Popup* hudSharedPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? dynamic_cast<Popup*>(hud->getPopup(Popup::kName)) : nullptr;
}

// The object the HUD built for a prebuilt slot, as that kind; null outside the main scene or when
// the slot holds another kind.
template <class Popup>
Popup* hudPrebuiltPopup(const char* slot) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? dynamic_cast<Popup*>(hud->getPrebuilt(slot)) : nullptr;
}

// A prebuilt slot's factory: a new popup of that kind for the HUD to build once.
template <class Popup>
platform::Node* makeHudPrebuilt() {
    return Popup::create();
}

// Finishes a newly made shared popup: initialised, named after its kind and autoreleased; null
// when it could not be made or initialised.
template <class Popup>
Popup* initSharedPopup(Popup* popup) {
    if (!popup) return nullptr;
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    popup->setName(Popup::kName);
    popup->autorelease();
    return popup;
}
