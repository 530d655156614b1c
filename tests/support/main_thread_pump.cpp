#include "support/main_thread_pump.h"

#include "platform/runtime/main_thread_queue.h"

namespace support {

bool pumpMainThreadUntil(const std::function<bool()>& done, int rounds, std::chrono::milliseconds perRound) {
    platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    for (;;) {
        queue.drain();
        if (done()) return true;
        if (rounds-- <= 0) return false;
        queue.waitForPost(perRound);
    }
}

}  // namespace support
