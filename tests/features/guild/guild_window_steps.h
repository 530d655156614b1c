#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/input/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "platform/scene/node.h"

// What the guild window's tests do as a player does: tap a node's centre, find a node by name.
namespace guild_steps {

// A tap at `local` in the node's own space, for nodes whose size is not where they draw (grid cells).
inline void tapAt(const platform::Node* node, const platform::Vec2& local) {
    // A window that never showed has no node to tap: the case fails here instead of crashing.
    ASSERT_NE(node, nullptr);
    const platform::Vec2 at = node->convertToWorldSpace(local);
    platform::EventDispatcher* touches = platform::Director::getInstance()->getEventDispatcher();
    touches->injectTouchBegan(0, at);
    touches->injectTouchEnded(0, at);
}

inline void tapNode(const platform::Node* node) {
    ASSERT_NE(node, nullptr);
    const platform::Size size = node->getContentSize();
    tapAt(node, platform::Vec2(size.width / 2, size.height / 2));
}

// Depth first below `under`; null when no node of that name and type is there.
template <class T = platform::Node>
T* named(platform::Node* under, const std::string& name) {
    if (under == nullptr) return nullptr;
    for (platform::Node* child : under->getChildren()) {
        if (child->getName() == name)
            if (auto* found = dynamic_cast<T*>(child)) return found;
        if (T* deeper = named<T>(child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace guild_steps
