#pragma once

namespace support {

inline constexpr float kFrame = 1.0f / 60.0f;

// Runs `frames` director frames of `dt` seconds each.
void stepFrames(int frames, float dt = kFrame);

// Runs frames of `dt` until at least `seconds` have passed; answers the number of frames run.
int stepFor(float seconds, float dt = kFrame);

}  // namespace support
