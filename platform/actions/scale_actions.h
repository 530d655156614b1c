/*
 * Declares two timed scale actions, the relative one built on the absolute one. The derived type
 * inherits the update and the start and end fields, and adds factors from which it fills in the
 * ends at each start.
 */
#pragma once
#include "platform/actions/action_interval.h"

namespace platform {

// Scales the target to the given factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(getDuration(), endX_, endY_); }

protected:
    ScaleTo() = default;

    float startX_ = 1.0f;
    float startY_ = 1.0f;
    float endX_ = 1.0f;
    float endY_ = 1.0f;
};

// Multiplies the target's scale by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    // Copies the factors, not the ends: those depend on the scale found at the last start.
    ScaleBy* clone() const override { return create(getDuration(), factorX_, factorY_); }

private:
    ScaleBy() = default;

    float factorX_ = 1.0f;
    float factorY_ = 1.0f;
};

}  // namespace platform
