#include "features/event/event_coin_shop_popup.h"

#include "scene/game_scene_ui.h"

namespace {

// The HUD builds one, hidden, when the main scene starts.
const bool eventCoinShopPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory("EventCoinShopPopup", []() -> platform::Node* { return EventCoinShopPopup::create(); });
    return true;
}();

}  // namespace

EventCoinShopPopup* EventCoinShopPopup::create() {
    auto* popup = new EventCoinShopPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void EventCoinShopPopup::showPopup(E_NpcShopType type) {
    shopType = type;
    PopupBase::showPopup();
    drawInfo(false);
}
