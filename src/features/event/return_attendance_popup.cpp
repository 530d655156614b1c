#include "features/event/return_attendance_popup.h"

ReturnAttendancePopup* ReturnAttendancePopup::create() {
    auto* popup = new ReturnAttendancePopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}
