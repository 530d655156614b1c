/*
 * Fades a node's colour from whatever it is at the start to a fixed end colour. Each update blends
 * the three channels independently and writes the result back to the node, with the end colour set
 * directly at full progress.
 */
#include "platform/actions/tint_to.h"

#include <cmath>

#include "platform/scene/node.h"

namespace platform {
namespace {

std::uint8_t blend(std::uint8_t from, std::uint8_t to, float t) {
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    // Clamped before narrowing, because a negative t can leave the byte range: 10 to 250 at -0.1
    // gives -14, which becomes 0. Rounding takes 127.5 to 128 instead of cutting it to 127.
    return static_cast<std::uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value))));
}

}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo;
    action->initWithDuration(duration);
    action->end_ = color;
    action->autorelease();
    return action;
}

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setColor(end_);
        return;
    }
    target_->setColor(
        Color3B(blend(start_.r, end_.r, t), blend(start_.g, end_.g, t), blend(start_.b, end_.b, t)));
}

}  // namespace platform
