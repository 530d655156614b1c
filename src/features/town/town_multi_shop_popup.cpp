#include "features/town/town_multi_shop_popup.h"

TownMultiShopPopup* TownMultiShopPopup::create() {
    auto* popup = new TownMultiShopPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
