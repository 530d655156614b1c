#pragma once
#include "platform/core/ref_vector.h"
#include "platform/scene/layer.h"

namespace platform {

class ScrollViewDelegate;

// A window onto a larger container node. The view's own content size is the view size; the
// container's content size is the size of what scrolls. The content offset is the container's
// position: 0 shows the container's lower-left corner at the view's, and the offset runs down to
// the minimum offset (view size minus the scaled container size) at the far ends. Content smaller
// than the view rests against the view's left and top edges.
//
// Dragging moves the container along the view's direction once the finger has gone more than
// TOUCH_MOVE_THRESHOLD from where it went down. After release the content glides on, losing
// speed every frame, and bounces back into its limits. Without bouncing, no offset ever leaves
// the limits. As a layer, the view is placed by its lower-left corner.
class ScrollView : public Layer {
public:
    enum class Direction { HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    // Points along the scroll axis (either axis for BOTH, as a distance).
    static constexpr float TOUCH_MOVE_THRESHOLD = 7.0f;
    // Seconds an animated offset takes unless given a duration.
    static constexpr float ANIMATION_DURATION = 0.15f;
    // Share of the gliding speed kept from one frame to the next.
    static constexpr float DECELERATION_RATE = 0.95f;
    // Points per frame below which gliding stops.
    static constexpr float MIN_GLIDE_DISTANCE = 1.0f;

    // A container is made when none is given; a given one must have no parent yet.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);
    const char* getTypeName() const override { return "ScrollView"; }

    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }
    Node* getContainer() const { return container_; }
    // What is added to the view goes into its container and scrolls with it.
    using Layer::addChild;
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    // The size of what scrolls (the container's content size). The offset is left where it is.
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    // With touch off the view takes no new touch; one it already tracks plays out.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Recorded only: nothing is drawn.
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    bool isClippingToBounds() const { return clippingToBounds_; }

    // Not owned; the owner clears it before the delegate goes.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Stops any gliding or animation first; animated, it takes ANIMATION_DURATION.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // Reaches `offset` exactly on the frame the duration is over; 0 or less sets it at once.
    // Without `keepInLimits` the offset is reached even outside the limits, bounce or not, as a
    // screen that centres a cell near the content's edge asks.
    void setContentOffsetInDuration(const Vec2& offset, float duration, bool keepInLimits = true);
    Vec2 getContentOffset() const;
    Vec2 getMinContainerOffset() const;
    Vec2 getMaxContainerOffset() const;

    // The container's scale, kept within the zoom limits (1 and 1 unless set). A change keeps the
    // content under the view's centre in place and tells the delegate.
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }

    bool isDragging() const { return dragging_; }
    // Whether the current touch has moved past the threshold; cleared when the last touch lifts.
    bool isTouchMoved() const { return touchMoved_; }
    std::size_t getTrackedTouchCount() const { return touches_.size(); }

    // A touch is claimed when it begins inside the visible view, at most two are tracked, and a
    // drag that has started refuses new fingers. A second finger stops the drag; moving the two
    // apart or together zooms by the ratio of their distances.
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // Leaving the running scene forgets the touches it was tracking.
    void onExit() override;

protected:
    ScrollView() = default;
    ~ScrollView() override;

private:
    // Where `offset` lands inside the limits.
    Vec2 clampOffset(const Vec2& offset) const;
    // Moves the container (kept in the limits without bouncing) and tells the delegate when
    // the offset changed.
    void applyOffset(const Vec2& offset, bool keepInLimits = true);
    float pinchDistance() const;
    void stopMotion();
    void glide(float dt);
    void animate(float dt);
    // Brings an offset outside the limits back in, animated.
    void relocateContainer();
    bool isInsideView(const Vec2& worldPoint) const;
    void releaseTouch(Touch* touch, bool mayGlide);

    Node* container_ = nullptr;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::BOTH;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool clippingToBounds_ = true;

    RefVector<Touch> touches_;
    Vec2 touchPoint_;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 scrollDistance_;

    float minScale_ = 1.0f;
    float maxScale_ = 1.0f;
    float pinchStartDistance_ = 0.0f;
    float pinchStartScale_ = 1.0f;

    Vec2 animationFrom_;
    bool animationInLimits_ = true;
    Vec2 animationTo_;
    double animationDuration_ = 0.0;
    double animationElapsed_ = 0.0;
};

}  // namespace platform
