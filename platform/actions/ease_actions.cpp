/*
 * Drives a retained inner action with reshaped time, passing start and stop through to it and
 * bypassing the curve at both ends.
 */
#include "platform/actions/ease_actions.h"

namespace platform {

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    // Null is refused before anything is retained, so a failed wrapper has nothing to release.
    if (!action) return false;
    action->retain();
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    if (t >= 1.0f) {
        inner_->update(1.0f);
    } else if (t <= 0.0f) {
        inner_->update(0.0f);
    } else {
        inner_->update(ease(t));
    }
}

void ActionEase::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

}  // namespace platform
