#pragma once
#include "platform/skeleton/skeleton_event.h"

// A skeleton's "sound" event plays the effect file it names under sound/ui/; a name that could
// climb out of that folder, or any other event, plays nothing. True when a sound started.
bool playUiSoundEvent(const platform::SkeletonEvent& event, const char* owner);
