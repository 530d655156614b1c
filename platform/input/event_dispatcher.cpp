#include "platform/input/event_dispatcher.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/event_listener_keyboard.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Where nodes come in drawing order (children below z 0 first, then the node, then the other
// children), found from the listeners' nodes up to the running scene rather than by numbering the
// whole scene on every touch. A node's key is its path from the scene, each step its place among
// its parent's children (doubled), closed by its own place among its children; keys compare as the
// nodes are drawn.
class DrawingOrder {
public:
    explicit DrawingOrder(const Node* scene) : scene_(scene) {}

    // Empty when the node is not in the scene.
    std::optional<std::vector<long>> keyOf(const Node* node) {
        const std::vector<long>* path = pathOf(node);
        if (!path) return std::nullopt;
        long below = 0;
        for (const Node* child : node->getChildren()) {
            if (child->getLocalZOrder() >= 0) break;
            ++below;
        }
        std::vector<long> key = *path;
        key.push_back(2 * below - 1);
        return key;
    }

private:
    const std::vector<long>* pathOf(const Node* node) {
        if (auto found = paths_.find(node); found != paths_.end()) return found->second ? &*found->second : nullptr;
        std::optional<std::vector<long>> path;
        if (node == scene_) {
            path.emplace();
        } else if (const Node* parent = node->getParent()) {
            if (const std::vector<long>* above = pathOf(parent)) {
                const auto& siblings = parent->getChildren();
                for (std::size_t i = 0; i < siblings.size(); ++i) {
                    if (siblings.at(i) != node) continue;
                    path = *above;
                    path->push_back(2 * static_cast<long>(i));
                    break;
                }
            }
        }
        // The map's elements stay where they are as it grows, so the pointer outlives later finds.
        auto& stored = paths_[node] = std::move(path);
        return stored ? &*stored : nullptr;
    }

    const Node* scene_;
    std::unordered_map<const Node*, std::optional<std::vector<long>>> paths_;
};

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
    if (listener->node_) ++listenedNodes_[listener->node_];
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
    if (listener->node_) {
        auto owned = listenedNodes_.find(listener->node_);
        if (owned != listenedNodes_.end() && --owned->second == 0) listenedNodes_.erase(owned);
    }
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    }
    listeners_.eraseObject(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Every node's destructor asks, and a screen holds hundreds of listeners: a node that owns none
    // is done at once, and only the ones to go are held while they go, not a copy of them all.
    if (!recursive && !listenedNodes_.contains(node)) return;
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
        DrawingOrder drawing(Director::getInstance()->getRunningScene());
        std::unordered_map<const EventListener*, std::vector<long>> keys;
        // Nodes outside the running scene cannot hear anything.
        graph.erase(std::remove_if(graph.begin(), graph.end(),
                                   [&](const EventListener* l) {
                                       auto key = drawing.keyOf(l->node_);
                                       if (!key) return true;
                                       keys.emplace(l, std::move(*key));
                                       return false;
                                   }),
                    graph.end());
        std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            if (a->node_->getGlobalZOrder() != b->node_->getGlobalZOrder()) {
                return a->node_->getGlobalZOrder() > b->node_->getGlobalZOrder();
            }
            const std::vector<long>& keyA = keys.at(a);
            const std::vector<long>& keyB = keys.at(b);
            if (keyA != keyB) return keyA > keyB;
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
