/*
 * Animates a node's scale on each axis separately. Starting an action captures the node's current
 * scale, and every later update places the node on a straight line between that start and an end.
 * The relative form only replaces the end once the start is known and then shares the same update.
 */
#include "platform/actions/scale_actions.h"

#include "platform/scene/node.h"

namespace platform {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo;
    action->initWithDuration(duration);
    action->endX_ = scaleX;
    action->endY_ = scaleY;
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // The end is set as given rather than blended, so rounding in the sum cannot leave the node
    // slightly off.
    if (t >= 1.0f) {
        target_->setScale(endX_, endY_);
        return;
    }
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleBy;
    action->initWithDuration(duration);
    action->factorX_ = scaleX;
    action->factorY_ = scaleY;
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start captured just above: a start of 2 with factor 1.5 ends at 3, and running
    // again from there ends at 4.5.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace platform
