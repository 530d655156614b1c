#pragma once
#include "platform/actions/action.h"

namespace platform {

// An action spread over its duration. Subclasses override `update(t)`; `step` turns elapsed time
// into t and always delivers t == 1 exactly once, on the frame the duration is reached.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    ActionInterval* clone() const override = 0;

    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    ActionInterval() = default;

private:
    double elapsed_ = 0.0;
    bool done_ = false;
};

}  // namespace platform
