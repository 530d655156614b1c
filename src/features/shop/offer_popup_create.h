#pragma once

// Makes an initialised, autoreleased popup of a class whose constructor takes `values`; null when
// its init fails.
template <class Popup, class... Values>
Popup* createOfferPopup(Values&&... values) {
    auto* popup = new Popup(static_cast<Values&&>(values)...);
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
