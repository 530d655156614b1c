#pragma once
#include "platform/actions/action_interval.h"

namespace platform {

// Runs an action `times` times back to back, restarting it from the target's state each time.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

protected:
    ~Repeat() override;

private:
    Repeat() = default;

    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 0;
    unsigned done_ = 0;
    bool innerStarted_ = false;
};

// Runs an interval action again and again; never done. Time left over at the end of one round
// carries into the next.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    ~RepeatForever() override;

private:
    RepeatForever() = default;

    ActionInterval* inner_ = nullptr;
    double roundElapsed_ = 0.0;
};

}  // namespace platform
