/*
 * Turns a node in the plane or about Y, as aboutY_ selects through angleOf and turn. Both actions
 * capture the start angle and interpolate from it; RotateTo derives its turn at start, while
 * RotateBy uses the one given.
 */
#include "platform/actions/rotate_actions.h"

#include <cmath>

#include "platform/scene/node.h"

namespace platform {

namespace {

float angleOf(const Node* target, bool aboutY) { return aboutY ? target->getRotationY() : target->getRotation(); }

void turn(Node* target, bool aboutY, float degrees) {
    if (aboutY) {
        target->setRotationY(degrees);
    } else {
        target->setRotation(degrees);
    }
}

}  // namespace

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo;
    action->initWithDuration(duration);
    action->end_ = degrees;
    action->autorelease();
    return action;
}

RotateTo* RotateTo::createAboutY(float duration, float degrees) {
    RotateTo* action = create(duration, degrees);
    action->aboutY_ = true;
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = angleOf(target, aboutY_);
    // The difference folded into (-180, 180].
    float turn = std::fmod(end_ - start_, 360.0f);
    // fmod leaves the difference between -360 and 360, so one correction is enough. From 350 to
    // 10, -340 becomes 20; from 10 to 350, 340 becomes -20.
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    turn_ = turn;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // From 350 to 10 the angle climbs towards 370, then the last frame sets 10, the same heading.
    turn(target_, aboutY_, t >= 1.0f ? end_ : start_ + turn_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy;
    action->initWithDuration(duration);
    action->turn_ = degrees;
    action->autorelease();
    return action;
}

RotateBy* RotateBy::createAboutY(float duration, float degrees) {
    RotateBy* action = create(duration, degrees);
    action->aboutY_ = true;
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = angleOf(target, aboutY_);
}

// The turn is not folded, so 720 degrees makes two full turns.
void RotateBy::update(float t) {
    if (!target_) return;
    turn(target_, aboutY_, start_ + (t >= 1.0f ? turn_ : turn_ * t));
}

}  // namespace platform
