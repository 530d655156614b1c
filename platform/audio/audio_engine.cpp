/*
 * Simulates audio playback without producing sound: clips are entries with a clock that only
 * update() moves. Playing a file creates a clip under a new id, and the clip disappears when it is
 * stopped or has run its length, after which its id is unknown. Preload requests wait in a queue
 * and are answered by the next update. Clip lengths and missing files are set by the caller rather
 * than read from disk.
 */
#include "platform/audio/audio_engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

float clampVolume(float volume) {
    // Written as a negated comparison because each comparison with NaN is false, which sends NaN
    // into this branch.
    if (!(volume > 0.0f)) return 0.0f;  // also NaN
    return std::min(volume, 1.0f);
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

int AudioEngine::play2d(const std::string& path, bool loop, float volume) {
    // A missing file uses up no id. The cache is not consulted, so preloading is not required
    // before playing.
    if (missing_.count(path)) return kInvalidId;
    const int id = nextId_++;
    Clip clip;
    clip.path = path;
    clip.loop = loop;
    clip.volume = clampVolume(volume);
    // The length is fixed at this point; changing it later affects only clips played afterwards.
    clip.duration = durationOf(path);
    clips_.emplace(id, std::move(clip));
    return id;
}

// The finish callback is dropped with the clip and does not run; an unknown id is ignored.
void AudioEngine::stop(int id) { clips_.erase(id); }

void AudioEngine::pause(int id) {
    if (Clip* clip = find(id); clip && clip->state == AudioState::Playing) clip->state = AudioState::Paused;
}

void AudioEngine::resume(int id) {
    // Only a paused clip is resumed; other states and unknown ids are left as they are.
    if (Clip* clip = find(id); clip && clip->state == AudioState::Paused) clip->state = AudioState::Playing;
}

void AudioEngine::stopAll() { clips_.clear(); }

void AudioEngine::pauseAll() {
    for (auto& [id, clip] : clips_) {
        if (clip.state == AudioState::Playing) clip.state = AudioState::Paused;
    }
}

void AudioEngine::resumeAll() {
    for (auto& [id, clip] : clips_) {
        if (clip.state == AudioState::Paused) clip.state = AudioState::Playing;
    }
}

void AudioEngine::setVolume(int id, float volume) {
    if (Clip* clip = find(id)) clip->volume = clampVolume(volume);
}

float AudioEngine::getVolume(int id) const {
    const Clip* clip = find(id);
    return clip ? clip->volume : 0.0f;
}

bool AudioEngine::isLoop(int id) const {
    const Clip* clip = find(id);
    return clip && clip->loop;
}

AudioState AudioEngine::getState(int id) const {
    const Clip* clip = find(id);
    // Finished and stopped clips are gone from the map, so they report Error just like ids that
    // were never issued.
    return clip ? clip->state : AudioState::Error;
}

float AudioEngine::getCurrentTime(int id) const {
    const Clip* clip = find(id);
    return clip ? static_cast<float>(clip->time) : 0.0f;
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    if (Clip* clip = find(id)) clip->onFinish = std::move(callback);
}

void AudioEngine::preload(const std::string& path, PreloadCallback callback) {
    // Nothing is loaded or answered here, so the callback does not run inside this call.
    preloads_.push_back(PendingPreload{path, std::move(callback)});
}

bool AudioEngine::isCached(const std::string& path) const { return cached_.count(path) > 0; }

void AudioEngine::uncache(const std::string& path) { cached_.erase(path); }

void AudioEngine::uncacheAll() { cached_.clear(); }

void AudioEngine::update(float dt) {
    // A negative or NaN step counts as zero, so clip time does not run backwards.
    const double step = dt > 0.0f ? dt : 0.0;
    std::vector<std::pair<int, Clip>> finished;
    for (auto it = clips_.begin(); it != clips_.end();) {
        Clip& clip = it->second;
        if (clip.state == AudioState::Playing) {
            clip.time += step;
            // A clip of zero length that does not loop finishes on its first update while playing,
            // even with a zero step.
            if (clip.time >= clip.duration) {
                if (!clip.loop) {
                    // Moved out before erasing, so the callback and path survive the entry. By the
                    // time the callback runs, its id is already unknown to the engine.
                    finished.emplace_back(it->first, std::move(clip));
                    it = clips_.erase(it);
                    continue;
                }
                // A clip of no length has nowhere to wrap to.
                clip.time = clip.duration > 0.0 ? std::fmod(clip.time, clip.duration) : 0.0;
            }
        }
        ++it;
    }
    // Callbacks run after the sweep, so they may start, stop or re-volume clips freely; a clip
    // started here first moves on the next update.
    std::vector<PendingPreload> preloads;
    // Taking the whole queue first means a preload requested from a callback waits for the next
    // update.
    preloads.swap(preloads_);
    for (auto& [id, clip] : finished) {
        if (clip.onFinish) clip.onFinish(id, clip.path);
    }
    for (PendingPreload& p : preloads) {
        // Whether the file is missing is judged now, not when the preload was requested, so a
        // change in between counts.
        const bool loaded = missing_.count(p.path) == 0;
        if (loaded) cached_.insert(p.path);
        if (p.callback) p.callback(loaded);
    }
}

void AudioEngine::setDefaultDuration(float seconds) { defaultDuration_ = std::max(seconds, 0.0f); }

void AudioEngine::setClipDuration(const std::string& path, float seconds) {
    // Negative lengths become zero. The entry overrides the default length for this path until
    // reset.
    durations_[path] = std::max(seconds, 0.0f);
}

void AudioEngine::setFileMissing(const std::string& path, bool missing) {
    if (missing) {
        missing_.insert(path);
    } else {
        missing_.erase(path);
    }
}

void AudioEngine::reset() {
    clips_.clear();
    // Numbering starts over, so ids kept from before a reset must not be used again: they may now
    // name new clips.
    nextId_ = 0;
    cached_.clear();
    preloads_.clear();
    defaultDuration_ = 1.0f;
    durations_.clear();
    missing_.clear();
}

double AudioEngine::durationOf(const std::string& path) const {
    auto it = durations_.find(path);
    // Paths without a length of their own use the default in force when the clip is played.
    return it != durations_.end() ? it->second : defaultDuration_;
}

AudioEngine::Clip* AudioEngine::find(int id) {
    auto it = clips_.find(id);
    return it != clips_.end() ? &it->second : nullptr;
}

const AudioEngine::Clip* AudioEngine::find(int id) const {
    auto it = clips_.find(id);
    return it != clips_.end() ? &it->second : nullptr;
}

}  // namespace platform
