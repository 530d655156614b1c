#pragma once
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref_vector.h"
#include "platform/input/event.h"
#include "platform/input/event_listener.h"

namespace platform {

class Node;
class Touch;

// Delivers touches and keys to registered listeners. Scene-graph listeners hear only while
// their node runs, front-most first: higher global z-order, then later in drawing order.
// Fixed-priority listeners with a negative priority come before them, positive ones after.
// The host and tests feed input through the inject calls; delivery is immediate.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // The dispatcher retains a listener while it is registered; a listener registers once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to the scene graph and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    bool hasEventListener(const EventListener* listener) const;

    // The global switch: while off, injected input is dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void injectTouchBegan(int id, const Vec2& location);
    void injectTouchMoved(int id, const Vec2& location);
    void injectTouchEnded(int id, const Vec2& location);
    void injectTouchCancelled(int id, const Vec2& location);
    void injectKeyPressed(EventKeyboard::KeyCode key);
    void injectKeyReleased(EventKeyboard::KeyCode key);

    // Touches currently down, by id.
    std::size_t getActiveTouchCount() const { return touches_.size(); }

    // Back to a new dispatcher: no listeners, no touches, switch on.
    void reset();

private:
    bool add(EventListener* listener);
    // Registered listeners of one type in delivery order.
    RefVector<EventListener> ordered(EventListener::Type type) const;
    bool isListening(const EventListener* listener) const;
    void dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location);

    RefVector<EventListener> listeners_;
    // How many registered listeners each node owns: most nodes own none, and every destroyed node
    // asks for its own.
    std::unordered_map<const Node*, std::size_t> listenedNodes_;
    std::map<int, Touch*> touches_;
    unsigned long nextRegistration_ = 0;
    bool enabled_ = true;
};

}  // namespace platform
