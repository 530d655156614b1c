#pragma once
#include "platform/core/color.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/layer.h"
#include "toolkit/node_forwards.h"

// The tutorial's spotlight: a full-screen tint with holes cut over chosen nodes. While the layer
// is shown, a touch that begins in a hole goes on to whatever lies below and every other touch is
// swallowed.
//
// A hole is a copy of its target's shape at the target's position in the target's own parent, so
// holes line up only when those parents sit at the layer's origin. A hole keeps the shape and place
// it was copied with: when a target moves, clear and add again.
class ZubClippingLayer : public platform::Layer {
public:
    // With a soft edge a hole cuts only where it is more than half opaque; without, wherever it
    // has pixels at all. Created with touches on and no holes.
    static ZubClippingLayer* create(const platform::Color4B& color, bool softEdge);
    bool init() override;

    // Off lets every touch through while the tint stays drawn.
    void setTouchEnabled(bool enable);
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    void clearClipping();
    // The button's background image at the background's size, with the button's anchor, position
    // and scale. A button without an image file or frame behind it gets no hole.
    void addClipping(ZubNode::ZubButtonItem* button);
    // A target without a parent becomes the hole itself; of the others a copy is made, at the
    // target's position with the copy's own anchor and scale.
    void addClipping(platform::MenuItemSprite* item);
    void addClipping(platform::Sprite* sprite);
    void addClipping(platform::Label* label);

protected:
    ZubClippingLayer() = default;

    // Once, from create: the tint under an inverted stencil that holds the holes.
    void initClipping(const platform::Color4B& color, bool softEdge);

private:
    void addHole(platform::Node* hole);

    platform::ClippingNode* clipping_ = nullptr;
    // The stencil, retained by the clipping node; the holes are its children.
    platform::Node* stencilRoot_ = nullptr;
    platform::RefVector<platform::Node> holes_;
};
