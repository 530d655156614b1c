/*
 * Plays child actions back to back inside one timed action. Building it lays the children on a
 * timeline of start offsets, and their summed durations become the sequence's own. Each update
 * turns overall progress into seconds, finishes every child whose time has passed, and gives the
 * one still running its share. A cursor and a started flag carry the position between updates, so
 * progress must move forward.
 */
#include "platform/actions/sequence.h"

namespace platform {

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence;
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        sequence->actions_.pushBack(action);
        // Durations of 1 and 3 give offsets 0 and 1 and a total of 4.
        sequence->starts_.push_back(total);
        total += action->getDuration();
    }
    sequence->initWithDuration(static_cast<float>(total));
    sequence->autorelease();
    return sequence;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    double now = static_cast<double>(t) * getDuration();
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_.at(current_);
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        double start = starts_[current_];
        double duration = action->getDuration();
        // At full progress the remaining children are finished whatever the sums say, since the
        // total was rounded to float.
        if (t >= 1.0f || now >= start + duration) {
            action->update(1.0f);
            // The action may have stopped the whole sequence.
            if (!target_) return;
            action->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        // With offsets 0 and 1 and a total of 4, t = 0.5 is second 2, so the second child gets (2
        // - 1) / 3, about 0.33.
        action->update(static_cast<float>((now - start) / duration));
        return;
    }
}

void Sequence::stop() {
    // Only the running child needs stopping: earlier ones were stopped on finishing, and later
    // ones have not started.
    if (currentStarted_ && current_ < actions_.size()) actions_.at(current_)->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
    return createWithVector(copies);
}

}  // namespace platform
