/*
 * Plays an inner action in rounds, each a full start, update to 1 and stop, so the next round
 * starts from where the last one left the target. Repeat works from its overall t inside update;
 * RepeatForever has no end, so it replaces step and keeps its own clock.
 */
#include "platform/actions/repeat.h"

#include <algorithm>

namespace platform {
namespace {

// Matches the slack of interval actions, so a round that the frames fill exactly ends on time.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* repeat = new Repeat;
    action->retain();
    repeat->inner_ = action;
    repeat->times_ = times;
    // Zero times gives zero duration, and update then never starts the inner action.
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerStarted_ = false;
}

void Repeat::update(float t) {
    double duration = inner_->getDuration();
    double now = static_cast<double>(t) * getDuration();
    // One call may finish several rounds. Three rounds of 2 s at t = 0.75 give now = 4.5: two
    // rounds are completed and the third is set to 0.25.
    while (done_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        double roundStart = duration * done_;
        // t = 1 finishes every remaining round regardless of rounding in now. A zero-length round
        // also ends here, before the division below.
        if (t >= 1.0f || now >= roundStart + duration) {
            inner_->update(1.0f);
            // target_ is read again after the inner update; a null one ends the loop before
            // another round could start on it.
            if (!target_) return;
            inner_->stop();
            innerStarted_ = false;
            ++done_;
            continue;
        }
        inner_->update(static_cast<float>((now - roundStart) / duration));
        return;
    }
}

void Repeat::stop() {
    // Between rounds the inner action is already stopped, so the flag prevents a second stop.
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* repeat = new RepeatForever;
    action->retain();
    repeat->inner_ = action;
    repeat->initWithDuration(action->getDuration());
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    roundElapsed_ = 0.0;
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    double duration = inner_->getDuration();
    if (duration <= 0.0) {
        // A zero-length round plays once per frame.
        inner_->update(1.0f);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    roundElapsed_ += dt;
    // With 1 s rounds, a step of 2.5 s completes two and leaves the third at 0.5.
    while (roundElapsed_ + kTimeEpsilon >= duration) {
        inner_->update(1.0f);
        if (!target_) return;
        inner_->stop();
        roundElapsed_ -= duration;
        inner_->startWithTarget(target_);
    }
    // The slack can end a round slightly early and leave a tiny negative remainder, which is
    // raised to 0.
    inner_->update(static_cast<float>(std::max(0.0, roundElapsed_) / duration));
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

}  // namespace platform
