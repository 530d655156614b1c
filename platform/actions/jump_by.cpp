/*
 * Moves a node along a straight offset with parabolic hops added to y, measured from the position
 * captured at start.
 */
#include "platform/actions/jump_by.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"

namespace platform {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy;
    action->initWithDuration(duration);
    action->delta_ = delta;
    action->height_ = height;
    // At least one hop, so zero or negative counts still give an arc.
    action->jumps_ = std::max(jumps, 1);
    action->autorelease();
    return action;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setPosition(start_ + delta_);
        return;
    }
    // The fraction of the current hop: 2 jumps at t = 0.25 give 0.5, where lift equals height_.
    float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float lift = height_ * 4.0f * phase * (1.0f - phase);
    target_->setPosition(start_ + Vec2(delta_.x * t, delta_.y * t + lift));
}

}  // namespace platform
