#include "features/event/event_detail_popup.h"

EventDetailPopup* EventDetailPopup::create() {
    auto* popup = new EventDetailPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
