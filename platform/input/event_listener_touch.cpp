#include "platform/input/event_listener_touch.h"

namespace platform {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne;
    listener->autorelease();
    return listener;
}

}  // namespace platform
