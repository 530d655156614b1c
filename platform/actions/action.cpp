#include "platform/actions/action.h"

namespace platform {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::update(float t) {}

bool Action::isDone() const { return true; }

}  // namespace platform
