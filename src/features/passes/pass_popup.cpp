#include "features/passes/pass_popup.h"

#include <new>

#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"

PassPopup* PassPopup::create(int passKind) {
    auto* popup = new (std::nothrow) PassPopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->passKind = passKind;
    popup->setName(kName);
    popup->autorelease();
    return popup;
}

namespace {

// The pass replies reopen the pass popup and rebuild the HUD's event buttons.
const bool passMessageHooksRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.checkEventButton = [] {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->checkEventButton();
    };
    screens.openPassPopup = [](int passKind) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        if (PassPopup* popup = PassPopup::create(passKind)) hud->addPopup(popup, true);
    };
    return true;
}();

}  // namespace
