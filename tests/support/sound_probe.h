#pragma once
#include <functional>
#include <string>

#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/runtime/director.h"

namespace support {

// Whether the action, and the frame after it, play that sound: with preloading on, every effect
// started is cached. The sound manager and the audio engine are left as quiet as a case finds them.
inline bool playsSound(const std::string& sound, const std::function<void()>& action) {
    const float volume = SoundManager::GetSoundEffectVol();
    SoundManager::SetAutoPreload(true);
    if (volume != 1.0f) SoundManager::SetSoundEffectVol(1.0f);
    platform::AudioEngine::getInstance().reset();
    SoundManager::SoundUnload();
    action();
    platform::Director::getInstance()->step(0.0f);
    const bool played = platform::AudioEngine::getInstance().isCached(sound);
    if (volume != 1.0f) SoundManager::SetSoundEffectVol(volume);
    SoundManager::SetAutoPreload(false);
    SoundManager::SoundUnload();
    platform::AudioEngine::getInstance().reset();
    return played;
}

}  // namespace support
