/*
 * Creates window-sized container nodes and manages the single touch listener kept in each one's
 * slot. registerTouchListener() binds a new listener to the layer's touch handlers, adds it to the
 * dispatcher and stores it; unregisterTouchListener() undoes both. The slot holds its own
 * reference, released on replacement or destruction.
 */
#include "platform/scene/layer.h"

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"

namespace platform {

Layer* Layer::create() {
    auto* layer = new Layer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Layer::~Layer() {
    if (touchListener_) touchListener_->release();
}

bool Layer::init() {
    if (!Node::init()) return false;
    // With the anchor ignored for positioning, the position names the lower left corner of an
    // unscaled layer, while scaling and rotation still act about the middle.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchListener(EventListenerTouchOneByOne* listener) {
    // Retaining first keeps the listener alive when the same one is set again.
    if (listener) listener->retain();
    if (touchListener_) touchListener_->release();
    touchListener_ = listener;
}

EventListenerTouchOneByOne* Layer::registerTouchListener(bool swallowTouches) {
    // The old listener leaves the dispatcher while the slot still holds it; setTouchListener()
    // below only swaps the references.
    if (touchListener_) getEventDispatcher()->removeEventListener(touchListener_);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallowTouches);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setTouchListener(listener);
    return listener;
}

void Layer::unregisterTouchListener() {
    if (!touchListener_) return;
    getEventDispatcher()->removeEventListener(touchListener_);
    setTouchListener(nullptr);
}

bool Layer::onTouchBegan(Touch* touch, Event* event) { return false; }

void Layer::onTouchMoved(Touch* touch, Event* event) {}

void Layer::onTouchEnded(Touch* touch, Event* event) {}

void Layer::onTouchCancelled(Touch* touch, Event* event) {}

}  // namespace platform
