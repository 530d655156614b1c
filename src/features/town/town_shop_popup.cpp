#include "features/town/town_shop_popup.h"

TownShopPopup* TownShopPopup::create() {
    auto* popup = new TownShopPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
