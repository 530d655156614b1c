#include "features/town/town_costume_popup.h"

TownCostumePopup* TownCostumePopup::create() {
    auto* popup = new TownCostumePopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
