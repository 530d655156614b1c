#pragma once
#include "platform/core/ref.h"

namespace platform {

class Node;

// Registered with the event dispatcher either on a node (scene-graph priority: the front-most
// node hears first) or with a fixed priority (below 0 before every node, above 0 after).
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener, else null.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long registration_ = 0;
};

}  // namespace platform
