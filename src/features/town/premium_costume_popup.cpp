#include "features/town/premium_costume_popup.h"

#include <new>

PremiumCostumePopup* PremiumCostumePopup::create(int costumeList) {
    auto* popup = new (std::nothrow) PremiumCostumePopup(costumeList);
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName("PremiumCostumePopup");
    popup->autorelease();
    return popup;
}
