#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

// The numbers are what callers compare against (1 is playing).
enum class AudioState : int { Error = -1, Initializing = 0, Playing = 1, Paused = 2 };

// An audio engine that makes no sound: it keeps every clip's id, state, volume, loop flag and
// position, and moves them on only when `update` is called with the frame time. Main thread only;
// finish and preload callbacks run inside `update`.
class AudioEngine {
public:
    static constexpr int kInvalidId = -1;
    using FinishCallback = std::function<void(int id, const std::string& path)>;
    using PreloadCallback = std::function<void(bool loaded)>;

    static AudioEngine& getInstance();

    // Ids count up from 0 and are not reused before `reset`. A missing file gives kInvalidId. The
    // volume is clamped to 0..1.
    int play2d(const std::string& path, bool loop = false, float volume = 1.0f);
    // Stopping ends a clip without its finish callback.
    void stop(int id);
    void pause(int id);
    void resume(int id);
    void stopAll();
    void pauseAll();
    void resumeAll();

    void setVolume(int id, float volume);
    float getVolume(int id) const;  // 0 for an unknown id
    bool isLoop(int id) const;
    AudioState getState(int id) const;  // Error for an id that is not (or no longer) a clip
    float getCurrentTime(int id) const;
    // Replaces the clip's callback; it runs once, at the end of a clip that does not loop.
    void setFinishCallback(int id, FinishCallback callback);

    // Loads a file; the callback runs on a later `update`, with false for a missing file.
    void preload(const std::string& path, PreloadCallback callback = {});
    bool isCached(const std::string& path) const;
    void uncache(const std::string& path);
    void uncacheAll();

    // Advances every playing clip by `dt` seconds, then runs the finish callbacks of the clips that
    // reached their end (in id order), then the preload callbacks asked for before this call.
    void update(float dt);

    // Clip lengths in seconds (1 s unless set) and missing files, for tests and the host.
    void setDefaultDuration(float seconds);
    void setClipDuration(const std::string& path, float seconds);
    void setFileMissing(const std::string& path, bool missing = true);

    // Forgets every clip, cached file, pending preload and setting, and restarts ids at 0.
    void reset();

private:
    struct Clip {
        std::string path;
        bool loop = false;
        float volume = 1.0f;
        AudioState state = AudioState::Playing;
        double time = 0.0;
        double duration = 0.0;
        FinishCallback onFinish;
    };
    struct PendingPreload {
        std::string path;
        PreloadCallback callback;
    };

    double durationOf(const std::string& path) const;
    Clip* find(int id);
    const Clip* find(int id) const;

    std::map<int, Clip> clips_;
    int nextId_ = 0;
    std::unordered_set<std::string> cached_;
    std::vector<PendingPreload> preloads_;
    float defaultDuration_ = 1.0f;
    std::unordered_map<std::string, float> durations_;
    std::unordered_set<std::string> missing_;
};

}  // namespace platform
