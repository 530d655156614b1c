#pragma once
#include "platform/core/ref.h"

namespace platform {

class Node;

// Something that changes a node over time, driven by the action manager one frame at a time.
// `startWithTarget`, `update` and `stop` are the hooks subclasses override; `step` feeds time.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    // Called once the action is done or removed; the target is forgotten afterwards.
    virtual void stop();
    // `dt` in seconds, already scaled by the scheduler's time scale.
    virtual void step(float dt) = 0;
    // `t` runs from 0 to 1 over the action's life.
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return target_; }
    // The node the action was first started on; kept after `stop`.
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    FiniteTimeAction() = default;

    float duration_ = 0.0f;
};

}  // namespace platform
