#pragma once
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

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace platform
