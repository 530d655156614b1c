#include "support/main_thread_pump.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/net/http_client.h"
#include "platform/runtime/main_thread_queue.h"

namespace support {

namespace {

// Between drains a wait polls at this pace, for conditions that other threads make true without
// posting (a server counting a request).
constexpr std::chrono::milliseconds kPoll{10};
// Three minutes of polls in which nothing was posted.
constexpr int kQuietPolls = 3 * 60 * 1000 / static_cast<int>(kPoll.count());
// Posts end a poll early and do not use it up: a busy machine's loaders and network thread post
// one reply at a time. So many of them are allowed, in case some thread never stops posting.
constexpr int kWakeups = 1000 * 1000;

template <class Done>
bool pumpUntil(const Done& done) {
    platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    int quiet = kQuietPolls;
    int wakeups = kWakeups;
    for (;;) {
        queue.drain();
        if (done(queue)) return true;
        if (quiet <= 0 || wakeups <= 0) return false;
        if (queue.waitForPost(kPoll)) {
            --wakeups;
        } else {
            --quiet;
        }
    }
}

}  // namespace

bool pumpMainThreadUntil(const std::function<bool()>& done) {
    return pumpUntil([&done](const platform::MainThreadQueue&) { return done(); });
}

bool awaitMainThreadPost() {
    const platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    for (int quiet = kQuietPolls; quiet > 0; --quiet) {
        if (queue.pendingCount() > 0 || queue.waitForPost(kPoll)) return true;
    }
    return false;
}

bool nothingInFlight(const std::function<std::size_t()>& unanswered, const std::function<std::size_t()>& held) {
    // The client counts a request until its reply is queued, so it is read before the queue: a
    // reply queued after the queue was found empty would still be in its count.
    const std::size_t inFlight = platform::HttpClient::getInstance().getRequestsInFlight();
    if (inFlight > (held ? held() : 0)) return false;
    if (unanswered && unanswered() > 0) return false;
    return platform::MainThreadQueue::getInstance().pendingCount() == 0;
}

bool settleMainThread(const std::function<std::size_t()>& unanswered, const std::function<std::size_t()>& held) {
    if (pumpUntil([&](const platform::MainThreadQueue&) { return nothingInFlight(unanswered, held); })) return true;
    // Something that never ends is a fault of its own, whatever the case checks next.
    ADD_FAILURE() << "never settled: " << platform::HttpClient::getInstance().getRequestsInFlight()
                  << " requests in flight (" << (held ? held() : 0) << " held back), "
                  << (unanswered ? unanswered() : 0) << " unanswered by the server, "
                  << platform::MainThreadQueue::getInstance().pendingCount() << " posts queued";
    return false;
}

}  // namespace support
