/*
 * Routes a skeleton's animation events to the effect player: listen() installs a listener that
 * hands events to play(), which turns the event's text into an effect path.
 */
#include "net/skeleton_sound_events.h"

#include "net/sound_manager.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"

namespace skeleton_sounds {

void play(const platform::SkeletonEvent& event) {
    if (event.name == "sound") SoundManager::SoundEffectStart("sound/ui/" + event.stringValue);
}

void listen(platform::SkeletonAnimation* skeleton) {
    if (skeleton == nullptr) return;
    skeleton->setEventListener([](platform::TrackEntry*, const platform::SkeletonEvent& event) { play(event); });
}

}  // namespace skeleton_sounds
