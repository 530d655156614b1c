#pragma once
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform {

// Runs per-frame updates and keyed timers. Targets are plain addresses (nodes or any other
// owner); a target's timers are named by their key. Each frame, updates run first, by priority
// and then in registration order, then the timers in registration order. Everything scheduled
// during a frame starts on the next one.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `dt` in real seconds; callbacks receive it multiplied by the time scale.
    void update(float dt);

    // One update per target; a second call replaces the first.
    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    // `repeat + 1` ticks (or endless with REPEAT_FOREVER): the first after `delay` when it is
    // above 0, else after one interval; an interval of 0 ticks every frame. A frame longer than
    // the interval catches up with several ticks. Scheduling a key again replaces its timer.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    // The target's timers and update.
    void unscheduleAllForTarget(const void* target);
    // Everything except system-priority updates.
    void unscheduleAll();

    // A paused target stays paused until resumed, whatever later schedule calls pass as `paused`.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // For a target being destroyed: unschedules everything of it and forgets its pause.
    void forgetTarget(const void* target);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Back to a new scheduler, system updates included.
    void reset();

private:
    struct UpdateEntry {
        const void* target = nullptr;
        int priority = 0;
        Callback callback;
        bool removed = false;
    };
    struct Timer {
        const void* target = nullptr;
        std::string key;
        Callback callback;
        double interval = 0.0;
        double delay = 0.0;
        unsigned repeat = 0;
        unsigned ticks = 0;
        double elapsed = 0.0;
        bool waitingForDelay = false;
        bool removed = false;
    };

    void run(Timer& timer, float dt);
    bool fire(Timer& timer, float argument);
    void compact();

    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_set<const void*> paused_;
    float timeScale_ = 1.0f;
    bool updating_ = false;
};

}  // namespace platform
