#include "features/event/event_popup.h"

#include <new>

EventPopup* EventPopup::create() {
    auto* popup = new (std::nothrow) EventPopup;
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setName("EventPopup");
    return popup;
}
