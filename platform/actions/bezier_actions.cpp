/*
 * Moves a node along a cubic curve computed as an offset from its starting position. Starting
 * fills start_, curve_ and end_ from config_, and update reads only those three, so BezierTo needs
 * just a different start.
 */
#include "platform/actions/bezier_actions.h"

#include "platform/scene/node.h"

namespace platform {
namespace {

// The start point is zero, so its term drops out. At t = 0.5 the weights are 0.375, 0.375 and
// 0.125: points 0, 80, 80 give 40.
float cubic(float p1, float p2, float p3, float t) {
    float u = 1.0f - t;
    return 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new BezierBy;
    action->initWithDuration(duration);
    action->config_ = config;
    action->autorelease();
    return action;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    curve_ = config_;
    end_ = start_ + config_.endPosition;
}

void BezierBy::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setPosition(end_);
        return;
    }
    Vec2 offset(cubic(curve_.controlPoint1.x, curve_.controlPoint2.x, curve_.endPosition.x, t),
                cubic(curve_.controlPoint1.y, curve_.controlPoint2.y, curve_.endPosition.y, t));
    target_->setPosition(start_ + offset);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new BezierTo;
    action->initWithDuration(duration);
    action->config_ = config;
    action->autorelease();
    return action;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Replaces the base class's values with offsets: from (10, 0), an end of (110, 50) becomes
    // (100, 50). config_ stays absolute for clone and restarts.
    curve_ = {config_.controlPoint1 - start_, config_.controlPoint2 - start_, config_.endPosition - start_};
    end_ = config_.endPosition;
}

}  // namespace platform
