/*
 * Holds a stencil node beside its children and tests points against the area that stencil covers.
 * The stencil is not in the child list, so entering, exiting, cleanup and visiting are each passed
 * on to it by hand. Hit tests work on content rectangles and node opacity, not on drawn pixels.
 */
#include "platform/scene/clipping_node.h"

#include <cstdio>

namespace platform {

// Deletes a node whose init failed; otherwise hands it to the autorelease pool, so a caller that
// keeps it past the frame must retain it.
ClippingNode* ClippingNode::finish(ClippingNode* node, bool ok) {
    if (!ok) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

ClippingNode* ClippingNode::create() {
    auto* node = new ClippingNode;
    return finish(node, node->init());
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode;
    return finish(node, node->init(stencil));
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // Retained before the old stencil is released, since the new one may be held only by the old,
    // for example as its child.
    if (stencil) stencil->retain();
    Node* old = stencil_;
    stencil_ = stencil;
    if (old) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->release();
    }
    // This node's own onEnter has already passed, so a stencil set now has to be entered here.
    // During init the node is not running and the stencil is just stored.
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

bool ClippingNode::isInStencil(const Vec2& worldPoint) const {
    return stencil_ && drawsAt(stencil_, getNodeToWorldTransform(), worldPoint);
}

// Searches the subtree depth first, taking the point back into each node's own space. An invisible
// node rules out its whole subtree, while an empty or too transparent one only fails to match
// itself.
bool ClippingNode::drawsAt(const Node* node, const AffineTransform& parentToWorld,
                           const Vec2& worldPoint) const {
    if (!node->isVisible()) return false;
    AffineTransform toWorld = parentToWorld.concat(node->getNodeToParentTransform());
    const Size& size = node->getContentSize();
    // A threshold of 1 or more turns the opacity test off. At 0.5, opacity 128 passes (0.502) and
    // 127 does not (0.498).
    bool opaqueEnough =
        alphaThreshold_ >= 1.0f || static_cast<float>(node->getDisplayedOpacity()) / 255.0f > alphaThreshold_;
    if (size.width > 0.0f && size.height > 0.0f && opaqueEnough &&
        Rect(Vec2::ZERO, size).containsPoint(toWorld.inverse().apply(worldPoint))) {
        return true;
    }
    // Children are tested even where the point lies outside the parent's rectangle.
    for (const Node* child : node->getChildren()) {
        if (drawsAt(child, toWorld, worldPoint)) return true;
    }
    return false;
}

bool ClippingNode::hitTest(const Vec2& worldPoint) const {
    // Without a stencil nothing is clipped, whether inverted or not.
    if (!stencil_) return true;
    return isInStencil(worldPoint) != inverted_;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Exit mirrors entry: the stencil enters after this node and leaves before it.
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit() {
    // A hidden node must not draw its stencil either.
    if (!isVisible()) return;
    // The stencil is drawn first, into the stencil buffer.
    if (stencil_) stencil_->visit();
    Node::visit();
}

std::string ClippingNode::getDescription() const {
    char buffer[64];
    // snprintf cuts off a description longer than the buffer instead of writing past it.
    std::snprintf(buffer, sizeof buffer, " stencil=%s inverted=%d alpha=%g",
                  stencil_ ? stencil_->getTypeName() : "none", inverted_ ? 1 : 0,
                  static_cast<double>(alphaThreshold_));
    return Node::getDescription() + buffer;
}

}  // namespace platform
