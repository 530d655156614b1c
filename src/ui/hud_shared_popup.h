#pragma once
#include "platform/core/ref_ptr.h"
#include "scene/game_scene_ui.h"

// The HUD's one shared popup of a kind, found by the kind's node name; null outside the main
// scene.
template <class Popup>
Popup* hudSharedPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? dynamic_cast<Popup*>(hud->getPopup(Popup::kName)) : nullptr;
}

// Whether the HUD still lists this very popup. It looks by address, not by name: a popup opened
// afresh while another of its kind is still on the list finds itself, not the other. Ask it of a
// popup held by a counted reference, so that no new popup can have taken the address.
inline bool hudLists(const PopupBase* popup) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr && popup != nullptr && hud->popupList.contains(popup);
}

// The held popup while the HUD still lists this very popup, else null: an answer that lands after
// its popup closed finds nothing to touch.
template <class Popup>
Popup* stillShown(const platform::RefPtr<Popup>& held) {
    return held && hudLists(held.get()) ? held.get() : nullptr;
}

// For a callback that a longer-lived screen keeps (a prebuilt picker, a filter): the asker while
// the HUD lists a popup at its address, else null. It holds no reference, so a kept callback keeps
// no closed popup alive; such a picker runs its callback only while shown over its asker.
template <class Popup>
Popup* listedAsker(Popup* asker) {
    return hudLists(asker) ? asker : nullptr;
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
