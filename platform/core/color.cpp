/*
 * Converts colours between byte and float components; a byte turned into a float and back keeps
 * its value, and conversion to Color3B drops alpha.
 */
#include "platform/core/color.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::uint8_t toByte(float component) {
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color3B::Color3B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)) {}

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

Color4F::Color4F(const Color3B& c, float aIn) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(aIn) {}
Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

}  // namespace platform
