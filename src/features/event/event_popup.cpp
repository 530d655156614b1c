#include "features/event/event_popup.h"

#include <new>

#include "ui/hud_shared_popup.h"

EventPopup* EventPopup::create() {
    return initSharedPopup(new (std::nothrow) EventPopup);
}
