#include "platform/scene/node.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Node;

// Holds a node alive while its own update may remove it from its parent.
class KeepAlive {
public:
    explicit KeepAlive(Node* node) : node_(node) { node_->retain(); }
    ~KeepAlive() { node_->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Node* node_;
};

template <typename Visit>
void walk(Node* node, const Visit& visit) {
    if (node == nullptr) return;
    visit(node);
    for (Node* child : node->getChildren()) walk(child, visit);
}

}  // namespace

void ZubUtils::PauseAll(Node* node) {
    walk(node, [](Node* n) { n->pause(); });
}

void ZubUtils::ResumeAll(Node* node) {
    walk(node, [](Node* n) { n->resume(); });
}

void ZubUtils::UnscheduleUpdateAll(Node* node) {
    walk(node, [](Node* n) { n->unscheduleUpdate(); });
}

void ZubUtils::ScheduleUpdateAll(Node* node) {
    walk(node, [](Node* n) { n->scheduleUpdate(); });
}

void ZubUtils::UpdateAll(Node* node, float dt) {
    if (node == nullptr) return;
    KeepAlive keep(node);
    node->update(dt);
    // A retaining copy: an update may change the live child list under the loop.
    const platform::RefVector<Node> children = node->getChildren();
    for (Node* child : children) {
        if (child->getParent() == node) UpdateAll(child, dt);
    }
}

void ZubUtils::CallAllUpdate(Node* node, float dt) {
    if (node == nullptr) return;
    KeepAlive keep(node);
    node->update(dt);
    // Walking a retaining copy rather than indexes into the live list: once an update removes
    // two siblings, an index would land on a child already updated.
    const platform::RefVector<Node> children = node->getChildren();
    for (auto it = children.end(); it != children.begin();) {
        Node* child = *--it;
        if (child->getParent() == node) CallAllUpdate(child, dt);
    }
}
