/*
 * Keeps one shared record of volumes, playing effects, the current track and the playlist, and
 * turns requests into audio engine calls that keep the record in step. Effects are tracked by
 * audio id until they end or are stopped. Music has a single id plus a path that outlives it, so a
 * silence can be followed by a restart. A start first passes the volume and mute gates, then
 * possibly a preload whose callback calls the start again. Until InitSoundConfig has read the
 * stored volumes, both count as 1.
 */
#include "net/sound_manager.h"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/user_default.h"

namespace {

constexpr const char* kEffectVolumeKey = "DATA_EFFECT";
constexpr const char* kMusicVolumeKey = "DATA_BGM";

struct SoundState {
    float effectVolume = 1.0f;
    float musicVolume = 1.0f;
    bool autoPreload = false;
    // Paths whose preload succeeded; starts consult it only while autoPreload is on.
    std::unordered_set<std::string> loaded;
    std::unordered_map<int, std::string> effects;  // audio id -> path, while playing
    int musicId = SoundManager::kNotPlayed;
    std::string musicPath;  // the last track asked for, kept while nothing plays
    std::vector<std::string> playlist;
    int playlistPosition = 0;
    // The battery saver's silence: nothing sounds, the volumes stay the player's.
    bool muted = false;
};

SoundState& state() {
    static SoundState instance;
    return instance;
}

platform::AudioEngine& audio() { return platform::AudioEngine::getInstance(); }

// A paused track keeps its id, so this is true for it as well; musicPlaying() also asks the
// engine.
bool hasMusic() { return state().musicId != SoundManager::kNotPlayed; }

bool musicPlaying() { return hasMusic() && SoundManager::IsPlaying(state().musicId); }

void saveVolume(const char* key, float volume) {
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setFloatForKey(key, volume);
    if (!store.flush()) platform::Log::warning("sound: the volume could not be saved");
}

// A foreground return or volume raise with nothing playing brings back the remembered track.
void startRememberedMusic(float volume) {
    if (state().musicPath.empty()) return;
    // The track loops whatever its first start asked for, since the loop flag is not remembered.
    // The argument is musicPath itself, so the assignment inside SoundBgmStart leaves it
    // unchanged.
    SoundManager::SoundBgmStart(state().musicPath, true, volume);
}

void playNextInPlaylist() {
    SoundState& s = state();
    if (s.playlist.empty()) return;
    ++s.playlistPosition;
    // With three entries, position 2 steps to 3, fails the bound and wraps to 0.
    if (s.playlistPosition < 0 || static_cast<std::size_t>(s.playlistPosition) >= s.playlist.size()) {
        s.playlistPosition = 0;
    }
    // Looping is off because the end of a track is what leads back here for the next entry.
    SoundManager::SoundBgmStart(s.playlist[static_cast<std::size_t>(s.playlistPosition)], false,
                                s.musicVolume);
}

}  // namespace

void SoundManager::InitSoundConfig() {
    const platform::UserDefault& store = platform::UserDefault::getInstance();
    state().effectVolume = store.getFloatForKey(kEffectVolumeKey, 1.0f);
    state().musicVolume = store.getFloatForKey(kMusicVolumeKey, 1.0f);
}

void SoundManager::SetSoundEffectVol(float volume) {
    state().effectVolume = volume;
    saveVolume(kEffectVolumeKey, volume);
    if (state().muted) return;
    // Stopping empties the effects map, so at 0 the loop below finds nothing. At other values it
    // also replaces any separate volume an effect was started with.
    if (volume == 0.0f) SoundEffectStop();
    for (const auto& [id, path] : state().effects) audio().setVolume(id, volume);
}

void SoundManager::SetSoundBgmVol(float volume) {
    SoundState& s = state();
    s.musicVolume = volume;
    saveVolume(kMusicVolumeKey, volume);
    if (s.muted) return;
    // Volume 0 pauses the track and keeps its id, so a later raise to 0.5 resumes it where it was;
    // without an id the remembered path starts from the beginning.
    if (volume != 0.0f) {
        if (!hasMusic()) {
            startRememberedMusic(volume);
        } else if (!musicPlaying()) {
            audio().resume(s.musicId);
        }
    } else if (hasMusic()) {
        audio().pause(s.musicId);
    }
    // Resuming takes no volume, so the new one is set afterwards.
    if (musicPlaying()) audio().setVolume(s.musicId, volume);
}

float SoundManager::GetSoundEffectVol() { return state().effectVolume; }

float SoundManager::GetSoundBgmVol() { return state().musicVolume; }

bool SoundManager::IsSoundEffect() { return state().effectVolume != 0.0f; }

bool SoundManager::IsSoundBgm() { return state().musicVolume != 0.0f; }

void SoundManager::SetAutoPreload(bool flag) { state().autoPreload = flag; }

bool SoundManager::IsAutoPreload() { return state().autoPreload; }

int SoundManager::SoundEffectStart(const std::string& path) {
    return SoundEffectStart(path, false, state().effectVolume, {});
}

int SoundManager::SoundEffectStart(const std::string& path, bool loop) {
    return SoundEffectStart(path, loop, state().effectVolume, {});
}

int SoundManager::SoundEffectStart(const std::string& path, bool loop, float volume,
                                   EffectCallback callback) {
    SoundState& s = state();
    // The gate tests the player's volume, not the argument: a start asking for 0.8 is still
    // refused while the player's setting is 0.
    if (s.effectVolume == 0.0f || s.muted) return kNotPlayed;
    if (s.autoPreload && !s.loaded.count(path)) {
        SoundPreloadEffectStart(path, loop, volume, std::move(callback));
        return kLoading;
    }
    const int id = audio().play2d(path, loop, volume);
    if (id == platform::AudioEngine::kInvalidId) return kNotPlayed;
    s.effects[id] = path;
    audio().setFinishCallback(id, [callback = std::move(callback)](int finished, const std::string& clip) {
        state().effects.erase(finished);
        if (callback) callback(finished, clip);
    });
    return id;
}

void SoundManager::SoundPreloadEffectStart(const std::string& path, bool loop, float volume,
                                           EffectCallback callback) {
    audio().preload(path, [path, loop, volume, callback = std::move(callback)](bool ok) {
        // On failure nothing plays and the caller's callback does not run.
        if (!ok) return;
        // Marked before the start; otherwise, with autoPreload on, the start would go back to
        // preloading.
        state().loaded.insert(path);
        // The start checks volume and mute again, as either may have changed during the load.
        SoundEffectStart(path, loop, volume, callback);
    });
}

void SoundManager::SoundEffectStop() {
    for (const auto& [id, path] : state().effects) audio().stop(id);
    state().effects.clear();
}

void SoundManager::SoundEffectPause() {
    for (const auto& [id, path] : state().effects) audio().pause(id);
}

void SoundManager::SoundEffectResume() {
    if (state().effectVolume == 0.0f) return;
    for (const auto& [id, path] : state().effects) audio().resume(id);
}

int SoundManager::SoundBgmStart(const std::string& path) {
    return SoundBgmStart(path, true, state().musicVolume);
}

int SoundManager::SoundBgmStart(const std::string& path, bool loop) {
    return SoundBgmStart(path, loop, state().musicVolume);
}

int SoundManager::SoundBgmStart(const std::string& path, bool loop, float volume) {
    SoundState& s = state();
    // Only an audible track counts as already playing; the same path while paused is stopped below
    // and started anew.
    if (musicPlaying() && path == s.musicPath) return s.musicId;
    // Remembered before the silence gate, so a track asked for at volume 0 or while muted starts
    // once sound returns.
    s.musicPath = path;
    // The replaced track goes even when paused: its id is forgotten here, so nothing could resume
    // or stop it later, and it would hold its audio instance for the rest of the run.
    if (hasMusic()) {
        audio().stop(s.musicId);
        s.musicId = kNotPlayed;
    }
    if (s.musicVolume == 0.0f || s.muted) return kNotPlayed;
    if (s.autoPreload && !s.loaded.count(path)) {
        SoundPreloadBgmStart(path, loop, volume);
        return kLoading;
    }
    const int id = audio().play2d(path, loop, volume);
    if (id == platform::AudioEngine::kInvalidId) return kNotPlayed;
    s.musicId = id;
    audio().setFinishCallback(id, [](int, const std::string&) { playNextInPlaylist(); });
    return id;
}

void SoundManager::SoundPreloadBgmStart(const std::string& path, bool loop, float volume) {
    audio().preload(path, [path, loop, volume](bool ok) {
        if (!ok) return;
        // Recorded even if another track has been asked for since, so a later start need not load
        // this one again.
        state().loaded.insert(path);
        if (path == state().musicPath) SoundBgmStart(path, loop, volume);
    });
}

void SoundManager::SoundBgmStop() {
    if (!hasMusic()) return;
    audio().stop(state().musicId);
    state().musicId = kNotPlayed;
}

void SoundManager::SoundBgmPause() {
    if (hasMusic()) audio().pause(state().musicId);
}

void SoundManager::SoundBgmResume() {
    if (state().musicVolume == 0.0f || state().muted) return;
    // A paused track goes on from where it was; a stopped one can only start over from its path.
    if (hasMusic()) {
        audio().resume(state().musicId);
    } else {
        startRememberedMusic(state().musicVolume);
    }
}

bool SoundManager::IsBgmPlaying() { return musicPlaying(); }

void SoundManager::SoundBgmSequenceAdd(const std::string& path) {
    state().playlist.push_back(path);
    // Adding also rewinds, so the next SoundBgmSequenceStart begins with the first entry.
    state().playlistPosition = 0;
}

void SoundManager::SoundBgmSequenceClear() {
    state().playlist.clear();
    state().playlistPosition = 0;
}

void SoundManager::SoundBgmSequenceStart() {
    SoundState& s = state();
    if (s.playlist.empty()) return;
    // The position outlives a stop, so a new start picks up the entry last reached.
    if (s.playlistPosition < 0 || static_cast<std::size_t>(s.playlistPosition) >= s.playlist.size()) {
        s.playlistPosition = 0;
    }
    SoundBgmStart(s.playlist[static_cast<std::size_t>(s.playlistPosition)], false, s.musicVolume);
}

void SoundManager::SoundPreload(const std::string& path) {
    audio().preload(path, [path](bool ok) {
        if (ok) state().loaded.insert(path);
    });
}

void SoundManager::SoundUnload(const std::string& path) {
    // Forgetting the path makes the next start under autoPreload load the file again.
    state().loaded.erase(path);
    audio().uncache(path);
}

void SoundManager::SoundUnload() {
    state().loaded.clear();
    audio().uncacheAll();
}

void SoundManager::SoundStop() {
    audio().stopAll();
    state().effects.clear();
    // The remembered path and the playlist stay, so SoundResume can start the track again.
    state().musicId = kNotPlayed;
}

void SoundManager::SoundPause() {
    audio().pauseAll();
    SoundBgmPause();
}

void SoundManager::SoundResume() {
    // Uses the gated resumes, so music at volume 0 or muted stays silent.
    SoundBgmResume();
    SoundEffectResume();
}

void SoundManager::SoundStop(int audioId) {
    audio().stop(audioId);
    state().effects.erase(audioId);
    if (state().musicId == audioId) state().musicId = kNotPlayed;
}

void SoundManager::SoundPause(int audioId) { audio().pause(audioId); }

void SoundManager::SoundResume(int audioId) { audio().resume(audioId); }

platform::AudioState SoundManager::getState(int audioId) { return audio().getState(audioId); }

bool SoundManager::IsPlaying(int audioId) { return getState(audioId) == platform::AudioState::Playing; }

// --- Silence without storing (the battery saver) ---

void SoundManager::SetSoundMuted(bool muted) {
    SoundState& s = state();
    if (s.muted == muted) return;
    if (muted) {
        // Stopped effects are forgotten and do not return on unmuting; the track is only paused
        // and can.
        SoundEffectStop();
        if (hasMusic()) audio().pause(s.musicId);
        s.muted = true;
        return;
    }
    // Cleared first, because SoundBgmResume returns at once while the flag is set.
    s.muted = false;
    SoundBgmResume();
    // The volume may have been changed during the mute, when SetSoundBgmVol only stores it: a
    // track paused at 0.8 and set to 0.3 meanwhile gets 0.3 here.
    if (musicPlaying()) audio().setVolume(s.musicId, s.musicVolume);
}

bool SoundManager::IsSoundMuted() { return state().muted; }
