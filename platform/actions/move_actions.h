#pragma once
#include "platform/actions/action_interval.h"
#include "platform/core/geometry.h"

namespace platform {

// Moves the target by a fixed offset from where it stood when the action started.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(getDuration(), delta_); }

protected:
    MoveBy() = default;

    Vec2 delta_;
    Vec2 start_;
    Vec2 end_;
};

// Moves the target to a position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(getDuration(), position_); }

private:
    MoveTo() = default;

    Vec2 position_;
};

}  // namespace platform
