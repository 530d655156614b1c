/*
 * Fades a node from the opacity it has at the start to end_. FadeIn and FadeOut only preset end_
 * and share FadeTo's start and update.
 */
#include "platform/actions/fade_actions.h"

#include <cmath>

#include "platform/scene/node.h"

namespace platform {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo;
    action->initWithDuration(duration);
    action->end_ = opacity;
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setOpacity(end_);
        return;
    }
    // Interpolated in float and rounded to nearest: from 200 to 100, t = 0.25 gives 175. An eased
    // t below 0 can leave the byte range, so the value is clamped before the cast.
    float value = static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value)))));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn;
    action->initWithDuration(duration);
    action->end_ = 255;
    action->autorelease();
    return action;
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut;
    action->initWithDuration(duration);
    action->end_ = 0;
    action->autorelease();
    return action;
}

}  // namespace platform
