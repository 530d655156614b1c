/*
 * Declares a timed tint that keeps a fixed end colour and reads its start colour from the target.
 */
#pragma once
#include <cstdint>

#include "platform/actions/action_interval.h"
#include "platform/core/color.h"

namespace platform {

// Changes the target's colour to a value.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The start colour is not carried over, as the copy reads its own when it is started.
    TintTo* clone() const override { return create(getDuration(), end_); }

private:
    TintTo() = default;

    Color3B start_;
    Color3B end_;
};

}  // namespace platform
