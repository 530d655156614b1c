/*
 * Runs child actions in parallel inside one timed action. All children start together, and each
 * update turns overall progress into seconds and then into each child's own progress. A flag per
 * child records that it has reached its end, so shorter children are left alone while longer ones
 * go on.
 */
#include "platform/actions/spawn.h"

#include <algorithm>

namespace platform {

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn;
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        spawn->actions_.pushBack(action);
        longest = std::max(longest, action->getDuration());
    }
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clears the flags from an earlier run, so the same spawn can be started again.
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::update(float t) {
    double now = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_.at(i);
        double duration = action->getDuration();
        if (t >= 1.0f || now >= duration) {
            finished_[i] = true;
            action->update(1.0f);
            if (!target_) return;
            action->stop();
        } else {
            // With children of 1 and 4 seconds, t = 0.5 is second 2: the first is already finished
            // and the second gets 0.5. A zero duration takes the branch above, so it is not
            // divided by.
            action->update(static_cast<float>(now / duration));
            if (!target_) return;
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // The flags are empty until the first start, hence the size check.
        if (i < finished_.size() && !finished_[i]) actions_.at(i)->stop();
    }
    // A repeated stop then finds no child left to stop.
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
    return createWithVector(copies);
}

}  // namespace platform
