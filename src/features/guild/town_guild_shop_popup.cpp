#include "features/guild/town_guild_shop_popup.h"

TownGuildShopPopup* TownGuildShopPopup::create() {
    auto* popup = new TownGuildShopPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
