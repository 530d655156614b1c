#pragma once
#include <new>

// A new popup of a class whose init takes the given values, autoreleased; null when it cannot be
// made or initialised.
template <class Popup, class... Values>
Popup* createInitialisedPopup(Values&&... values) {
    auto* popup = new (std::nothrow) Popup;
    if (popup == nullptr) return nullptr;
    if (!popup->init(static_cast<Values&&>(values)...)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
