/*
 * Lets a skeleton's sound cue through to SoundManager, checking the cue's text first because it
 * becomes part of a file path.
 */
#include "battle/ui_sound_event.h"

#include <string>

#include "net/sound_manager.h"
#include "platform/core/log.h"

namespace {

bool isPlainSoundName(const std::string& value) {
    // The empty test must come first, since front() on an empty string is undefined. "a/b" passes;
    // "/a" and "a/../b" do not.
    return !value.empty() && value.find("..") == std::string::npos && value.front() != '/' &&
           value.find('\\') == std::string::npos;
}

}  // namespace

bool playUiSoundEvent(const platform::SkeletonEvent& event, const char* owner) {
    if (event.name != "sound") return false;
    if (!isPlainSoundName(event.stringValue)) {
        platform::Log::warning(std::string(owner) + ": sound event \"" + event.stringValue + "\" is no plain name; not played");
        return false;
    }
    SoundManager::SoundEffectStart("sound/ui/" + event.stringValue);
    return true;
}
