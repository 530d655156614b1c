#include "platform/actions/rotate_actions.h"

#include <cmath>

#include "platform/scene/node.h"

namespace platform {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo;
    action->initWithDuration(duration);
    action->end_ = degrees;
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The difference folded into (-180, 180].
    float turn = std::fmod(end_ - start_, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    turn_ = turn;
}

void RotateTo::update(float t) {
    if (!target_) return;
    target_->setRotation(t >= 1.0f ? end_ : start_ + turn_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy;
    action->initWithDuration(duration);
    action->turn_ = degrees;
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    target_->setRotation(start_ + (t >= 1.0f ? turn_ : turn_ * t));
}

}  // namespace platform
