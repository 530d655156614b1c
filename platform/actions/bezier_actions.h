#pragma once
#include "platform/actions/action_interval.h"
#include "platform/core/geometry.h"

namespace platform {

// A cubic curve from the start position through two control points to the end.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The points are offsets from where the target stood when the action started.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override { return create(getDuration(), config_); }

protected:
    BezierBy() = default;

    BezierConfig config_;
    // Relative to the start.
    BezierConfig curve_;
    Vec2 start_;
    Vec2 end_;
};

// The points are positions in the target's parent.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    BezierTo* clone() const override { return create(getDuration(), config_); }

private:
    BezierTo() = default;
};

}  // namespace platform
