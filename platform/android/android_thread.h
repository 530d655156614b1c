#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// A thread standing for the Java side's own: the Android side calls the library's exported native
// callbacks from here, never from the main thread. `run` waits for the work, so whoever fires an
// answer knows it has been received (a callback that posts to the main thread has posted by then).
//
// The exports take the Java arguments as plain values: int as std::int32_t, String as UTF-8
// std::string, String[] as std::vector<std::string> in array order.
class AndroidThread {
public:
    AndroidThread();
    ~AndroidThread();
    AndroidThread(const AndroidThread&) = delete;
    AndroidThread& operator=(const AndroidThread&) = delete;

    // Runs `work` on this thread and returns when it has finished; an exception it throws is
    // thrown again here.
    void run(std::function<void()> work);
    bool isCurrent() const;

private:
    struct Task {
        std::function<void()> work;
        bool done = false;
        std::exception_ptr error;
    };

    void loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task*> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
