#include "support/frame_stepper.h"

#include <cmath>

#include "platform/runtime/director.h"

namespace support {

void stepFrames(int frames, float dt) {
    auto* director = platform::Director::getInstance();
    for (int i = 0; i < frames; ++i) director->step(dt);
}

int stepFor(float seconds, float dt) {
    if (seconds <= 0.0f || dt <= 0.0f) return 0;
    // The slack keeps 1 s at 1/60 from becoming 61 frames through float rounding.
    int frames = static_cast<int>(std::ceil(static_cast<double>(seconds) / dt - 1e-6));
    stepFrames(frames, dt);
    return frames;
}

}  // namespace support
