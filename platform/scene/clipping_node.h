#pragma once
#include "platform/scene/node.h"

namespace platform {

// Shows its children only where the stencil draws, or only where it does not when inverted.
// The stencil is not a child: it is laid out in this node's space as if it were one, and it
// enters and exits with this node. Headless, every visible stencil node with a non-empty
// content rectangle counts as drawn over that rectangle; with an alpha threshold below 1 a node
// counts only when its displayed opacity is above the threshold.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    bool init() override;
    virtual bool init(Node* stencil);

    // Retained.
    virtual void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // 0..1; 1 draws the stencil's every pixel, whatever its alpha.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    // Whether the stencil draws at a world point.
    bool isInStencil(const Vec2& worldPoint) const;
    // Whether the children show at a world point; everywhere while there is no stencil.
    bool hitTest(const Vec2& worldPoint) const override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit() override;

    const char* getTypeName() const override { return "ClippingNode"; }
    std::string getDescription() const override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override;

private:
    static ClippingNode* finish(ClippingNode* created, bool ok);
    bool drawsAt(const Node* node, const AffineTransform& parentToWorld, const Vec2& worldPoint) const;

    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
};

}  // namespace platform
