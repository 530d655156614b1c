#pragma once

namespace platform::easing {

// Time curves over 0..1; each maps 0 to 0 and 1 to 1.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// Back curves overshoot: they pull back before starting or run past the end before settling.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

}  // namespace platform::easing
