/*
 * Pure functions that reshape a time fraction, without shared state. The in-out forms double t and
 * join two half-size curves at 0.5.
 */
#include "platform/actions/easing.h"

#include <cmath>
#include <numbers>

namespace platform::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The classic back overshoot: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;

}  // namespace

float rateIn(float t, float rate) { return std::pow(t, rate); }

// The inverse of rateIn for the same rate: with rate 2, 0.25 becomes 0.5.
float rateOut(float t, float rate) { return std::pow(t, 1.0f / rate); }

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, mirrored around the middle.
float rateInOut(float t, float rate) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }

float sineOut(float t) { return std::sin(t * kPi / 2.0f); }

float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }

// Negative until t is about 0.63; at t = 0.5 it is about -0.088.
float backIn(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

float backOut(float t) {
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

float backInOut(float t) {
    // Each half is scaled down by two, so the larger s keeps the overshoot near 10 %.
    constexpr float s = kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return t * t * ((s + 1.0f) * t - s) / 2.0f;
    t -= 2.0f;
    return t * t * ((s + 1.0f) * t + s) / 2.0f + 1.0f;
}

float cubicIn(float t) { return t * t * t; }

float cubicOut(float t) {
    t -= 1.0f;
    return t * t * t + 1.0f;
}

float cubicInOut(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t + 2.0f);
}

// The pure exponential never reaches 0 or 1; the ends are pinned.
float exponentialIn(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }

// Only the top needs pinning: t = 0 gives 1 - 1 = 0, but t = 1 would give about 0.999.
float exponentialOut(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

float exponentialInOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
}

}  // namespace platform::easing
