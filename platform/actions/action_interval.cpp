#include "platform/actions/action_interval.h"

#include <algorithm>

namespace platform {
namespace {

// Frame deltas are floats; sums of them land a hair short of round durations.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    if (done_) return;
    elapsed_ += dt;
    double t = 1.0;
    if (duration_ > 0.0f && elapsed_ + kTimeEpsilon < duration_) t = std::max(0.0, elapsed_ / duration_);
    if (t >= 1.0) done_ = true;
    update(static_cast<float>(t));
}

bool ActionInterval::isDone() const { return done_; }

}  // namespace platform
