/*
 * Scrolls and zooms by moving and scaling one container child. Drags, timed animations and the
 * glide all end in applyOffset, which limits the offset where asked and tells the delegate. Glide
 * and animation are scheduled callbacks under separate keys; stopMotion cancels both before a new
 * offset, animation or first touch takes over, so that an old one does not go on moving the
 * container. Releasing the last finger starts either a glide or a return into the limits.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/input/touch.h"
#include "platform/ui/scroll_view_delegate.h"

namespace platform {
namespace {

constexpr const char* kGlideKey = "platform.ScrollView.glide";
constexpr const char* kAnimationKey = "platform.ScrollView.animation";
// Sums of float frame deltas land a hair short of round durations.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView;
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView::~ScrollView() = default;

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (container && container->getParent()) {
        Log::error("ScrollView: the container already has a parent");
        return false;
    }
    container_ = container ? container : Node::create();
    if (!container_) return false;
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    container_->setPosition(Vec2::ZERO);
    addChild(container_);
    setViewSize(viewSize);

    registerTouchListener(true);
    return true;
}

// Children go into the container, except the container itself, which has to become a direct child
// of the view. That is why initWithViewSize sets container_ before adding it.
void ScrollView::addChild(Node* child) {
    if (container_ != nullptr && child != container_) return container_->addChild(child);
    Layer::addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    if (container_ != nullptr && child != container_) return container_->addChild(child, localZOrder);
    Layer::addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (container_ != nullptr && child != container_) return container_->addChild(child, localZOrder, tag);
    Layer::addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (container_ != nullptr && child != container_) return container_->addChild(child, localZOrder, name);
    Layer::addChild(child, localZOrder, name);
}

void ScrollView::setContainerSize(const Size& size) { container_->setContentSize(size); }

const Size& ScrollView::getContainerSize() const { return container_->getContentSize(); }

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Vec2 ScrollView::getMinContainerOffset() const {
    const Size& view = getViewSize();
    const Size& content = container_->getContentSize();
    return {view.width - content.width * container_->getScaleX(),
            view.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::getMaxContainerOffset() const { return Vec2::ZERO; }

// std::clamp needs a lower bound no greater than the upper, so content smaller than the view is
// settled first. With a view 480 high and content 300 high the minimum is 180 and the maximum 0,
// so y is 180 and the content's top lies at 480.
Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 min = getMinContainerOffset();
    Vec2 max = getMaxContainerOffset();
    // A narrow container keeps its left edge on the view's; a short one its top edge.
    float x = min.x > max.x ? max.x : std::clamp(offset.x, min.x, max.x);
    float y = min.y > max.y ? min.y : std::clamp(offset.y, min.y, max.y);
    return {x, y};
}

void ScrollView::applyOffset(const Vec2& offset, bool keepInLimits) {
    Vec2 target = bounceable_ || !keepInLimits ? offset : clampOffset(offset);
    // An unchanged offset causes no delegate call; glide also reads an unchanged position as
    // having nowhere left to go.
    if (target == container_->getPosition()) return;
    container_->setPosition(target);
    if (delegate_) {
        // The delegate may drop the last other reference to the view, so this one holds it until
        // the call returns.
        retain();
        delegate_->scrollViewDidScroll(this);
        release();
    }
}

void ScrollView::stopMotion() {
    unschedule(kGlideKey);
    unschedule(kAnimationKey);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_DURATION);
        return;
    }
    stopMotion();
    applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration, bool keepInLimits) {
    if (duration <= 0.0f) {
        stopMotion();
        applyOffset(offset, keepInLimits);
        return;
    }
    stopMotion();
    animationFrom_ = getContentOffset();
    animationInLimits_ = keepInLimits;
    // The target is limited up front so that the steps are spread over the distance really
    // covered; limiting only each step would make the move arrive early and then stand still.
    animationTo_ = bounceable_ || !keepInLimits ? offset : clampOffset(offset);
    animationDuration_ = duration;
    animationElapsed_ = 0.0;
    schedule([this](float dt) { animate(dt); }, kAnimationKey);
}

void ScrollView::animate(float dt) {
    animationElapsed_ += dt;
    if (animationElapsed_ + kTimeEpsilon >= animationDuration_) {
        // Unscheduled before the last step, because the delegate may start a new animation under
        // the same key and that one has to survive.
        unschedule(kAnimationKey);
        applyOffset(animationTo_, animationInLimits_);
        return;
    }
    // The movement is linear: 0.05 seconds into 0.15 gives a third, so a move from 0 to -90 stands
    // at -30.
    auto t = static_cast<float>(animationElapsed_ / animationDuration_);
    applyOffset(animationFrom_ + (animationTo_ - animationFrom_) * t, animationInLimits_);
}

void ScrollView::glide(float dt) {
    if (dragging_) {
        unschedule(kGlideKey);
        return;
    }
    Vec2 before = getContentOffset();
    applyOffset(before + scrollDistance_);
    // A distance of 10 points per frame becomes 9.5, then 9.025, and falls below 1 after 45
    // frames.
    scrollDistance_ *= DECELERATION_RATE;
    Vec2 now = getContentOffset();
    bool slow = scrollDistance_.length() <= MIN_GLIDE_DISTANCE;
    if (slow || now == before || clampOffset(now) != now) {
        unschedule(kGlideKey);
        relocateContainer();
    }
}

void ScrollView::relocateContainer() {
    Vec2 offset = getContentOffset();
    Vec2 inside = clampOffset(offset);
    if (inside != offset) setContentOffsetInDuration(inside, ANIMATION_DURATION);
}

float ScrollView::getZoomScale() const { return container_->getScaleX(); }

void ScrollView::setZoomScale(float scale) {
    // Ordering the two limits keeps std::clamp valid even when the minimum scale is set above the
    // maximum.
    const float low = std::min(minScale_, maxScale_);
    const float zoom = std::clamp(scale, low, std::max(minScale_, maxScale_));
    if (zoom == getZoomScale()) return;
    // The content point under the view's centre stays there.
    const Vec2 centre(getViewSize().width / 2.0f, getViewSize().height / 2.0f);
    const Vec2 before = container_->convertToNodeSpace(convertToWorldSpace(centre));
    container_->setScale(zoom);
    const Vec2 moved = convertToNodeSpace(container_->convertToWorldSpace(before));
    if (delegate_) {
        retain();
        delegate_->scrollViewDidZoom(this);
        release();
    }
    stopMotion();
    // Along one axis, with a view 100 wide, offset 0 and scale going from 1 to 2, the content
    // point at 50 moves to 100; the offset becomes 0 + 50 - 100 = -50 and the point is back at 50.
    // Without bouncing, the limits can still shift it.
    applyOffset(getContentOffset() + centre - moved);
}

float ScrollView::pinchDistance() const {
    if (touches_.size() < 2) return 0.0f;
    return touches_.at(0)->getLocation().distance(touches_.at(1)->getLocation());
}

bool ScrollView::isInsideView(const Vec2& worldPoint) const {
    return Rect(Vec2::ZERO, getViewSize()).containsPoint(convertToNodeSpace(worldPoint));
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!touchEnabled_ || !isVisibleInTree() || touches_.size() >= 2 || touchMoved_ || !isInsideView(touch->getLocation())) {
        return false;
    }
    if (!touches_.contains(touch)) touches_.pushBack(touch);
    if (touches_.size() == 1) {
        // A finger on the content holds it.
        stopMotion();
        touchPoint_ = convertTouchToNodeSpace(touch);
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = Vec2::ZERO;
    } else {
        // The drag is not resumed when one of the two fingers lifts, so the remaining finger no
        // longer scrolls.
        dragging_ = false;
        pinchStartDistance_ = pinchDistance();
        pinchStartScale_ = getZoomScale();
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (!isVisibleInTree() || !touches_.contains(touch)) return;
    if (touches_.size() == 2) {
        // Scaling from the values at the start of the pinch keeps rounding from adding up: fingers
        // going from 100 to 150 points apart, starting at scale 1, give 1.5. A starting distance
        // of 0 is skipped, as it would divide by zero.
        if (pinchStartDistance_ > 0.0f) setZoomScale(pinchStartScale_ * pinchDistance() / pinchStartDistance_);
        return;
    }
    if (touches_.size() != 1 || !dragging_) return;
    // Measured in the view's space, which does not shift as the container moves under the finger.
    Vec2 newPoint = convertTouchToNodeSpace(touch);
    Vec2 moveDistance = newPoint - touchPoint_;
    if (!touchMoved_) {
        float travelled = direction_ == Direction::HORIZONTAL ? std::fabs(moveDistance.x)
                          : direction_ == Direction::VERTICAL ? std::fabs(moveDistance.y)
                                                              : moveDistance.length();
        if (travelled <= TOUCH_MOVE_THRESHOLD) return;
        // The content starts following from here rather than jumping by the threshold.
        moveDistance = Vec2::ZERO;
        touchMoved_ = true;
    }
    // Updated even while the finger is outside the view, so coming back in continues from there
    // instead of jumping by the distance covered outside.
    touchPoint_ = newPoint;
    if (!isInsideView(touch->getLocation())) return;
    if (direction_ == Direction::HORIZONTAL) moveDistance.y = 0.0f;
    if (direction_ == Direction::VERTICAL) moveDistance.x = 0.0f;
    scrollDistance_ = moveDistance;
    applyOffset(getContentOffset() + moveDistance);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) { releaseTouch(touch, true); }

void ScrollView::onTouchCancelled(Touch* touch, Event* event) { releaseTouch(touch, false); }

void ScrollView::releaseTouch(Touch* touch, bool mayGlide) {
    if (!touches_.contains(touch)) return;
    // Forgotten even while hidden, or the next touch would be refused for ever.
    if (touches_.size() == 1) {
        if (mayGlide && touchMoved_ && isVisibleInTree()) {
            schedule([this](float dt) { glide(dt); }, kGlideKey);
        } else {
            // A press may have stopped a bounce half-way.
            relocateContainer();
        }
    }
    touches_.eraseObject(touch);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

void ScrollView::onExit() {
    touches_.clear();
    dragging_ = false;
    // Left set, this flag would make onTouchBegan refuse every touch after the view enters a scene
    // again.
    touchMoved_ = false;
    Layer::onExit();
}

}  // namespace platform
