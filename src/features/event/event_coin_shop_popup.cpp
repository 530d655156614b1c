#include "features/event/event_coin_shop_popup.h"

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
