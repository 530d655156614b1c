#pragma once

namespace platform {
class SkeletonAnimation;
struct SkeletonEvent;
}  // namespace platform

namespace skeleton_sounds {

// A skeleton event named "sound" plays the effect "sound/ui/" + its text; other events play nothing.
void play(const platform::SkeletonEvent& event);
// Makes the skeleton play its "sound" events (its event listener is replaced).
void listen(platform::SkeletonAnimation* skeleton);

}  // namespace skeleton_sounds
