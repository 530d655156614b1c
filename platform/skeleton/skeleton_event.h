#pragma once
#include <string>

namespace platform {

// An event keyframe of an animation, and what the event listeners receive when the track time
// passes it. `time` is in animation seconds, from the animation's beginning.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

}  // namespace platform
