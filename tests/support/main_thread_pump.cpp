#include "support/main_thread_pump.h"

#include "platform/runtime/main_thread_queue.h"

namespace support {

namespace {

// Posts from other threads (loaders, the network thread) end a wait early; so many of them are
// allowed per round before the wait gives up, in case some thread never stops posting.
constexpr int kWakeupsPerRound = 20;

}  // namespace

bool pumpMainThreadUntil(const std::function<bool()>& done, int rounds, std::chrono::milliseconds perRound) {
    platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    // Only a wait that ran its whole time uses up a round: a busy machine posts more often (the
    // loaders' and the network thread's replies come one by one), and counting those wake-ups
    // made a wait give up before a reply that was merely slow.
    int wakeups = rounds * kWakeupsPerRound;
    for (;;) {
        queue.drain();
        if (done()) return true;
        if (rounds <= 0 || wakeups <= 0) return false;
        if (queue.waitForPost(perRound)) {
            --wakeups;
        } else {
            --rounds;
        }
    }
}

}  // namespace support
