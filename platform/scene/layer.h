#pragma once
#include "platform/scene/node.h"

namespace platform {

class Event;
class EventListenerTouchOneByOne;

// A full-screen container with a slot for the one touch listener it registers for itself.
// The touch handlers are virtual so that layers bind their listener to them; by default
// a layer claims nothing.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getTypeName() const override { return "Layer"; }

    // The slot retains its listener; replacing or clearing it does not touch the dispatcher.
    void setTouchListener(EventListenerTouchOneByOne* listener);
    EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    Layer() = default;
    ~Layer() override;

    // Registers a one-by-one listener at scene-graph priority for this layer, its handlers bound
    // through the virtual ones above so that subclasses' overrides are reached, and keeps it in
    // the slot. A listener already in the slot is unregistered first.
    EventListenerTouchOneByOne* registerTouchListener(bool swallowTouches);
    // Unregisters the listener in the slot, if any, and empties the slot.
    void unregisterTouchListener();

private:
    EventListenerTouchOneByOne* touchListener_ = nullptr;
};

}  // namespace platform
