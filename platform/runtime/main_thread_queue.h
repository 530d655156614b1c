#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Functions posted from any thread run on the main thread, in posting order, when the
// director drains the queue at the start of a frame.
class MainThreadQueue {
public:
    static MainThreadQueue& getInstance();

    void post(std::function<void()> fn);
    // Runs what was queued before the call; work posted while draining waits for the next drain,
    // so a handler that re-posts itself cannot stall the frame.
    void drain();
    std::size_t pendingCount() const;
    void clear();
    // Blocks until something is queued or the time-out passes; true when work is waiting.
    // For a host or test idling while another thread finishes its work.
    bool waitForPost(std::chrono::milliseconds timeout) const { return waitForMoreThan(0, timeout); }
    // Blocks until more than `count` are queued or the time-out passes; true when they are. For a
    // host waiting, without draining, on a thread that posts one thing after another.
    bool waitForMoreThan(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable posted_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace platform
