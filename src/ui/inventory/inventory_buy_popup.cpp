/*
 * Builds the purchase popup, handing out an autoreleased object, or null when allocation or init
 * fails.
 */
#include "ui/inventory/inventory_buy_popup.h"

#include <new>

InventoryBuyPopup* InventoryBuyPopup::create() {
    auto* popup = new (std::nothrow) InventoryBuyPopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
