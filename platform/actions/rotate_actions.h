#pragma once
#include "platform/actions/action_interval.h"

namespace platform {

// Turns the target to an angle (degrees clockwise) the short way round and ends on exactly the
// angle asked for. The Y form turns it about the vertical axis instead of in the plane.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    static RotateTo* createAboutY(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return aboutY_ ? createAboutY(getDuration(), end_) : create(getDuration(), end_); }

private:
    RotateTo() = default;

    bool aboutY_ = false;
    float start_ = 0.0f;
    float turn_ = 0.0f;
    float end_ = 0.0f;
};

// Turns the target by an angle (degrees clockwise); the Y form about the vertical axis.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    static RotateBy* createAboutY(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return aboutY_ ? createAboutY(getDuration(), turn_) : create(getDuration(), turn_); }

private:
    RotateBy() = default;

    bool aboutY_ = false;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

}  // namespace platform
