/*
 * Hands work to one dedicated thread and blocks the caller until it is done. Callers queue
 * pointers to tasks on their own stacks, and the loop runs them in order of arrival, passing back
 * any exception. One mutex and one condition variable serve both directions.
 */
#include "platform/android/android_thread.h"

namespace platform {

// The thread is the last member, so the state loop() reads is built before it starts.
AndroidThread::AndroidThread() : thread_([this] { loop(); }) {}

AndroidThread::~AndroidThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void AndroidThread::run(std::function<void()> work) {
    // Queuing from this thread would wait for itself forever.
    if (isCurrent()) {
        work();
        return;
    }
    Task task;
    task.work = std::move(work);
    std::unique_lock lock(mutex_);
    tasks_.push_back(&task);
    changed_.notify_all();
    changed_.wait(lock, [&task] { return task.done; });
    if (task.error) std::rethrow_exception(task.error);
}

bool AndroidThread::isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

void AndroidThread::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // Stopping ends the loop only once the queue is empty, so queued callers still get their
        // answer.
        if (tasks_.empty()) return;
        Task* task = tasks_.front();
        tasks_.pop_front();
        // Unlocked while working, so others can queue meanwhile.
        lock.unlock();
        try {
            task->work();
        } catch (...) {
            task->error = std::current_exception();
        }
        lock.lock();
        task->done = true;
        changed_.notify_all();
    }
}

}  // namespace platform
