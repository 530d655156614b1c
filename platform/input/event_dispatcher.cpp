#include "platform/input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/input/event_listener_keyboard.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Drawing order: children below z 0 first, then the node, then the other children.
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, std::size_t>& order) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children.at(i), order);
    }
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) numberInDrawingOrder(children.at(i), order);
}

bool isDescendant(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (n == ancestor) return true;
    }
    return false;
}

}  // namespace

EventDispatcher::~EventDispatcher() { reset(); }

bool EventDispatcher::add(EventListener* listener) {
    if (!listener) return false;
    if (listener->registered_) {
        Log::error("EventDispatcher: the listener is already registered");
        return false;
    }
    listener->registered_ = true;
    listener->registration_ = ++nextRegistration_;
    listeners_.pushBack(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        Log::error("EventDispatcher: a scene-graph listener needs a node");
        return;
    }
    if (listener && !listener->registered_) {
        listener->node_ = node;
        listener->fixedPriority_ = 0;
    }
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        Log::error("EventDispatcher: fixed priority 0 is reserved for the scene graph");
        return;
    }
    if (listener && !listener->registered_) {
        listener->node_ = nullptr;
        listener->fixedPriority_ = fixedPriority;
    }
    add(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    }
    listeners_.eraseObject(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Every node's destructor asks, and a screen holds hundreds of listeners: only the ones to go
    // are held while they go, not a copy of them all.
    RefVector<EventListener> leaving;
    for (EventListener* listener : listeners_) {
        Node* owner = listener->node_;
        if (owner && (owner == node || (recursive && isDescendant(owner, node)))) leaving.pushBack(listener);
    }
    for (EventListener* listener : leaving) removeEventListener(listener);
}

void EventDispatcher::removeAllEventListeners() {
    RefVector<EventListener> all(listeners_);
    for (EventListener* listener : all) removeEventListener(listener);
}

bool EventDispatcher::hasEventListener(const EventListener* listener) const {
    return listener && listener->registered_ && listeners_.contains(listener);
}

void EventDispatcher::reset() {
    removeAllEventListeners();
    for (auto& [id, touch] : touches_) touch->release();
    touches_.clear();
    enabled_ = true;
}

bool EventDispatcher::isListening(const EventListener* listener) const {
    if (!listener->registered_ || !listener->enabled_) return false;
    return !listener->node_ || listener->node_->isRunning();
}

RefVector<EventListener> EventDispatcher::ordered(EventListener::Type type) const {
    std::vector<EventListener*> before, graph, after;
    for (EventListener* listener : listeners_) {
        if (listener->getType() != type) continue;
        if (listener->node_) {
            graph.push_back(listener);
        } else if (listener->fixedPriority_ < 0) {
            before.push_back(listener);
        } else {
            after.push_back(listener);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    if (!graph.empty()) {
        std::unordered_map<const Node*, std::size_t> order;
        if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawingOrder(scene, order);
        // Nodes outside the running scene cannot hear anything.
        graph.erase(std::remove_if(graph.begin(), graph.end(),
                                   [&](const EventListener* l) { return order.count(l->node_) == 0; }),
                    graph.end());
        std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            if (a->node_->getGlobalZOrder() != b->node_->getGlobalZOrder()) {
                return a->node_->getGlobalZOrder() > b->node_->getGlobalZOrder();
            }
            std::size_t orderA = order.at(a->node_), orderB = order.at(b->node_);
            if (orderA != orderB) return orderA > orderB;
            // Several listeners on one node: the newest hears first.
            return a->registration_ > b->registration_;
        });
    }

    RefVector<EventListener> result;
    result.reserve(before.size() + graph.size() + after.size());
    for (auto* group : {&before, &graph, &after}) {
        for (EventListener* listener : *group) result.pushBack(listener);
    }
    return result;
}

void EventDispatcher::injectTouchBegan(int id, const Vec2& location) {
    if (!enabled_) return;
    if (touches_.count(id)) {
        Log::warning("EventDispatcher: touch began twice without ending; the first is cancelled");
        injectTouchCancelled(id, touches_.at(id)->getLocation());
    }
    Touch* touch = Touch::create(id, location);
    touch->retain();
    touches_.emplace(id, touch);
    dispatchTouch(EventTouch::EventCode::Began, id, location);
}

void EventDispatcher::injectTouchMoved(int id, const Vec2& location) {
    if (!enabled_ || !touches_.count(id)) return;
    dispatchTouch(EventTouch::EventCode::Moved, id, location);
}

void EventDispatcher::injectTouchEnded(int id, const Vec2& location) {
    if (!enabled_ || !touches_.count(id)) return;
    dispatchTouch(EventTouch::EventCode::Ended, id, location);
}

void EventDispatcher::injectTouchCancelled(int id, const Vec2& location) {
    if (!enabled_ || !touches_.count(id)) return;
    dispatchTouch(EventTouch::EventCode::Cancelled, id, location);
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location) {
    Touch* touch = touches_.at(id);
    // Keep the touch alive through handlers that reset the dispatcher.
    touch->retain();
    bool finishing = code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled;
    if (code != EventTouch::EventCode::Began) touch->moveTo(location);
    if (finishing) {
        touches_.erase(id);
        touch->release();
    }

    EventTouch event(code);
    for (EventListener* base : ordered(EventListener::Type::TouchOneByOne)) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (code == EventTouch::EventCode::Began) {
            if (!isListening(listener) || !listener->onTouchBegan) continue;
            event.setCurrentTarget(listener->node_);
            bool claimed = listener->onTouchBegan(touch, &event);
            if (!claimed || !listener->registered_) {
                if (event.isStopped()) break;
                continue;
            }
            listener->claimed_.insert(id);
        } else {
            if (!listener->claimed_.count(id)) continue;
            if (finishing) listener->claimed_.erase(id);
            if (!isListening(listener)) continue;
            event.setCurrentTarget(listener->node_);
            const auto& handler = code == EventTouch::EventCode::Moved   ? listener->onTouchMoved
                                  : code == EventTouch::EventCode::Ended ? listener->onTouchEnded
                                                                         : listener->onTouchCancelled;
            if (handler) handler(touch, &event);
        }
        if (listener->swallowTouches_ || event.isStopped()) break;
    }
    touch->release();
}

void EventDispatcher::injectKeyPressed(EventKeyboard::KeyCode key) {
    if (!enabled_) return;
    EventKeyboard event(key, true);
    for (EventListener* base : ordered(EventListener::Type::Keyboard)) {
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        if (!isListening(listener) || !listener->onKeyPressed) continue;
        event.setCurrentTarget(listener->node_);
        listener->onKeyPressed(key, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::injectKeyReleased(EventKeyboard::KeyCode key) {
    if (!enabled_) return;
    EventKeyboard event(key, false);
    for (EventListener* base : ordered(EventListener::Type::Keyboard)) {
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        if (!isListening(listener) || !listener->onKeyReleased) continue;
        event.setCurrentTarget(listener->node_);
        listener->onKeyReleased(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace platform
