#include "platform/input/event_listener_keyboard.h"

namespace platform {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard;
    listener->autorelease();
    return listener;
}

}  // namespace platform
