#include "platform/runtime/main_thread_queue.h"

namespace platform {

MainThreadQueue& MainThreadQueue::getInstance() {
    static MainThreadQueue instance;
    return instance;
}

void MainThreadQueue::post(std::function<void()> fn) {
    if (!fn) return;
    // Notified under the lock: once the poster lets go of it, it touches the queue no more, so the
    // queue can go as soon as the last poster has returned.
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
    posted_.notify_all();
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& fn : batch) fn();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

bool MainThreadQueue::waitForMoreThan(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this, count] { return queue_.size() > count; });
}

}  // namespace platform
