#pragma once
#include <functional>
#include <unordered_set>

#include "platform/input/event_listener.h"

namespace platform {

class Event;
class Touch;

// Hears each touch separately. A touch reaches its moved, ended and cancelled handlers only if
// the began handler claimed it by answering true; a swallowing listener keeps the touches it
// claims from the listeners behind it.
class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using Callback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();

    // Read at every dispatch, so it can change while a touch is down.
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    bool hasClaimed(int touchId) const { return claimed_.count(touchId) != 0; }

    BeganCallback onTouchBegan;
    Callback onTouchMoved;
    Callback onTouchEnded;
    Callback onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    bool swallowTouches_ = false;
    std::unordered_set<int> claimed_;
};

}  // namespace platform
