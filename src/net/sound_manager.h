#pragma once
#include <functional>
#include <string>

#include "platform/audio/audio_engine.h"

// The one front through which the game plays sound: short effects by path and one background
// track at a time (or a playlist), with the player's two volumes kept in the key-value store.
// Main thread only; the audio engine delivers finish and preload callbacks there too.
class SoundManager {
public:
    // Start results besides an audio id.
    static constexpr int kNotPlayed = -1;
    // The file is loading first and plays once loaded; that id reaches nobody.
    static constexpr int kLoading = -2;

    using EffectCallback = std::function<void(int audioId, const std::string& path)>;

    SoundManager() = delete;

    // Volumes are in the audio engine's 0..1 and are not clamped here.
    static void InitSoundConfig();
    static void SetSoundEffectVol(float volume);
    static void SetSoundBgmVol(float volume);
    static float GetSoundEffectVol();
    static float GetSoundBgmVol();
    static bool IsSoundEffect();
    static bool IsSoundBgm();
    // While on, a file not yet loaded is loaded first and played when ready.
    static void SetAutoPreload(bool flag);
    static bool IsAutoPreload();

    static int SoundEffectStart(const std::string& path);
    static int SoundEffectStart(const std::string& path, bool loop);
    // The callback runs when a non-looping effect ends, after it has left the playing effects.
    static int SoundEffectStart(const std::string& path, bool loop, float volume, EffectCallback callback);
    static void SoundPreloadEffectStart(const std::string& path, bool loop, float volume,
                                        EffectCallback callback);
    static void SoundEffectStop();
    static void SoundEffectPause();
    static void SoundEffectResume();

    // Asking for the track that is already playing returns its id and leaves it playing.
    static int SoundBgmStart(const std::string& path);
    static int SoundBgmStart(const std::string& path, bool loop);
    static int SoundBgmStart(const std::string& path, bool loop, float volume);
    // Plays only if no other track was asked for while the file loaded.
    static void SoundPreloadBgmStart(const std::string& path, bool loop, float volume);
    // The track's path is remembered, so a later resume or volume raise starts it again.
    static void SoundBgmStop();
    static void SoundBgmPause();
    static void SoundBgmResume();
    static bool IsBgmPlaying();

    // Entries play once each, in order, and the list starts over after the last.
    static void SoundBgmSequenceAdd(const std::string& path);
    static void SoundBgmSequenceClear();
    static void SoundBgmSequenceStart();

    static void SoundPreload(const std::string& path);
    static void SoundUnload(const std::string& path);
    static void SoundUnload();

    // Everything at once (background entry and return, scene changes).
    static void SoundStop();
    static void SoundPause();
    static void SoundResume();

    static void SoundStop(int audioId);
    static void SoundPause(int audioId);
    static void SoundResume(int audioId);
    static platform::AudioState getState(int audioId);
    static bool IsPlaying(int audioId);

    // --- Silence without storing (the battery saver) ---
    // While muted nothing plays: effects stop, the track pauses, starts are refused, and a volume
    // set is only stored. The volumes and their stored values stay the player's, so a process
    // killed while muted loses nothing. Unmuting resumes the track at the player's volume.
    static void SetSoundMuted(bool muted);
    static bool IsSoundMuted();
};
