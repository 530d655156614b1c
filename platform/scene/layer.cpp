#include "platform/scene/layer.h"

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
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchListener(EventListenerTouchOneByOne* listener) {
    if (listener) listener->retain();
    if (touchListener_) touchListener_->release();
    touchListener_ = listener;
}

bool Layer::onTouchBegan(Touch* touch, Event* event) { return false; }

void Layer::onTouchMoved(Touch* touch, Event* event) {}

void Layer::onTouchEnded(Touch* touch, Event* event) {}

void Layer::onTouchCancelled(Touch* touch, Event* event) {}

}  // namespace platform
