/*
 * Ticks per-frame updates and keyed timers from two lists of shared entries. Removing an entry
 * only flags it, and compact erases flagged entries once no update is in progress. update walks
 * copies of the lists, so callbacks may schedule and unschedule freely: a flagged entry is skipped
 * at once and a new one waits for the next frame. Pauses are kept by target address in a separate
 * set, so they outlast the entries.
 */
#include "platform/runtime/scheduler.h"

#include <algorithm>

namespace platform {
namespace {

// Frame deltas are floats; sums of them land a hair short of round intervals.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    if (!target || !callback) return;
    // During an update the old entry is only flagged, so both may sit in the list for a while;
    // lookups must check the removed flag.
    unscheduleUpdate(target);
    if (paused) paused_.insert(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = std::move(callback);
    // Equal priorities keep registration order.
    auto position =
        std::upper_bound(updates_.begin(), updates_.end(), priority,
                         [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates_.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& entry : updates_) {
        if (entry->target == target) entry->removed = true;
    }
    compact();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [target](const auto& entry) { return !entry->removed && entry->target == target; });
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!target || !callback) return;
    unschedule(key, target);
    // Passing false does not lift an existing pause; only resumeTarget, forgetTarget and reset do.
    if (paused) paused_.insert(target);
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    // A delay of zero or less means no delay phase, so the first tick comes after one interval.
    timer->waitingForDelay = delay > 0.0f;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target && timer->key == key) timer->removed = true;
    }
    compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& timer) {
        return !timer->removed && timer->target == target && timer->key == key;
    });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) timer->removed = true;
    }
    for (auto& entry : updates_) {
        if (entry->target == target) entry->removed = true;
    }
    compact();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) timer->removed = true;
    for (auto& entry : updates_) {
        // System updates stay, which keeps the director's actions running.
        if (entry->priority != PRIORITY_SYSTEM) entry->removed = true;
    }
    compact();
}

void Scheduler::pauseTarget(const void* target) {
    if (target) paused_.insert(target);
}

// Paused timers gather no time, so after resuming they continue from the elapsed time they had.
void Scheduler::resumeTarget(const void* target) { paused_.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return paused_.count(target) != 0; }

void Scheduler::forgetTarget(const void* target) {
    unscheduleAllForTarget(target);
    // A new object may later get the same address, and would start out paused if the entry stayed.
    paused_.erase(target);
}

void Scheduler::reset() {
    // Flagged rather than just erased, so an update in progress also skips the entries in its
    // copies.
    for (auto& timer : timers_) timer->removed = true;
    for (auto& entry : updates_) entry->removed = true;
    paused_.clear();
    timeScale_ = 1.0f;
    compact();
}

void Scheduler::compact() {
    if (updating_) return;
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& e) { return e->removed; }),
                   updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                  timers_.end());
}

void Scheduler::update(float dt) {
    // A callback may call update again; only the outermost call clears the flag and compacts.
    bool outer = !updating_;
    updating_ = true;
    float scaled = dt * timeScale_;
    // Copies keep every callback alive while it runs, even if it unschedules itself.
    auto updates = updates_;
    auto timers = timers_;
    for (auto& entry : updates) {
        // Checked right before each call, so a removal or pause made by an earlier callback counts
        // within the same frame.
        if (entry->removed || paused_.count(entry->target)) continue;
        entry->callback(scaled);
    }
    for (auto& timer : timers) {
        if (timer->removed || paused_.count(timer->target)) continue;
        run(*timer, scaled);
    }
    if (outer) {
        updating_ = false;
        compact();
    }
}

// Adds the frame's time, then spends it on the delay and on whole intervals. With delay 1,
// interval 0.5 and one frame of 2.2, it fires once with 1 and twice with 0.5, leaving 0.2 for
// later frames.
void Scheduler::run(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (timer.waitingForDelay) {
        if (timer.elapsed + kTimeEpsilon < timer.delay) return;
        // The surplus carries over into the first interval. The tolerance can leave elapsed
        // slightly below zero, which keeps the rounding from adding up over many ticks.
        timer.elapsed -= timer.delay;
        timer.waitingForDelay = false;
        if (!fire(timer, static_cast<float>(timer.delay))) return;
        // An every-frame timer starts ticking on the frame after its delay.
        if (timer.interval <= 0.0) {
            timer.elapsed = 0.0;
            return;
        }
    }
    if (timer.interval <= 0.0) {
        // An every-frame timer passes on the frame's own dt and must not pile up elapsed time.
        timer.elapsed = 0.0;
        fire(timer, dt);
        return;
    }
    while (timer.elapsed + kTimeEpsilon >= timer.interval) {
        timer.elapsed -= timer.interval;
        // Stops catching up when the callback removed the timer or paused its target; after a
        // pause the unspent time is still there.
        if (!fire(timer, static_cast<float>(timer.interval))) return;
    }
}

// False once the timer should tick no more (finished, removed or paused).
bool Scheduler::fire(Timer& timer, float argument) {
    ++timer.ticks;
    // With repeat 2, ticks 1 and 2 go on and tick 3 is the last.
    bool last = timer.repeat != REPEAT_FOREVER && timer.ticks > timer.repeat;
    // Flagged before the call, so inside its last callback the timer already counts as
    // unscheduled, and scheduling the same key there adds a fresh timer.
    if (last) timer.removed = true;
    timer.callback(argument);
    return !timer.removed && !paused_.count(timer.target);
}

}  // namespace platform
