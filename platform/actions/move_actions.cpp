/*
 * Slides a node in a straight line between start_ and end_, both set when the action starts.
 * MoveTo reuses MoveBy's update and differs only in how it fills them.
 */
#include "platform/actions/move_actions.h"

#include "platform/scene/node.h"

namespace platform {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy;
    action->initWithDuration(duration);
    action->delta_ = delta;
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
}

void MoveBy::update(float t) {
    if (!target_) return;
    // The last frame lands on the end itself, not on start + delta * t rounded.
    target_->setPosition(t >= 1.0f ? end_ : start_ + delta_ * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo;
    action->initWithDuration(duration);
    action->position_ = position;
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    // The base call must come first, since it captures start_. From (20, 10) to (50, 10), delta_
    // then becomes (30, 0).
    MoveBy::startWithTarget(target);
    delta_ = position_ - start_;
    end_ = position_;
}

}  // namespace platform
