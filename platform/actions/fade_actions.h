/*
 * Declares a fade to a given opacity and two presets of it. The presets add no state, only their
 * own create and clone, so a copy keeps its type.
 */
#pragma once
#include <cstdint>

#include "platform/actions/action_interval.h"

namespace platform {

// Changes the target's opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(getDuration(), end_); }

protected:
    FadeTo() = default;

    // Read from the target at each start, so a clone need not carry it.
    std::uint8_t start_ = 255;
    std::uint8_t end_ = 255;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(getDuration()); }

private:
    FadeIn() = default;
};

// To transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(getDuration()); }

private:
    FadeOut() = default;
};

}  // namespace platform
