#pragma once
#include "platform/actions/action_interval.h"
#include "platform/core/geometry.h"

namespace platform {

// Hops the target along an offset in `jumps` parabolic arcs of the given height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(getDuration(), delta_, height_, jumps_); }

private:
    JumpBy() = default;

    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 start_;
};

}  // namespace platform
