#include "frame_driver.h"

#include <utility>

#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"

FrameDriver::FrameDriver(BusyCheck busy, int quietWaits) : busy_(std::move(busy)), quietWaits_(quietWaits) {}

bool FrameDriver::frame() {
    if (stalled_) return false;
    const platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    int quietWaits = 0;
    while (queue.pendingCount() == 0 && busy_()) {
        if (queue.waitForPost(kIdleWait)) break;
        if (++quietWaits >= quietWaits_) {
            stalled_ = true;
            return false;
        }
    }
    auto* director = platform::Director::getInstance();
    const float dt = director->getAnimationInterval();
    director->step(dt);
    elapsed_ += dt;
    if (afterFrame_) afterFrame_();
    return true;
}

bool FrameDriver::advance(double seconds) {
    // A hair under the target counts as there, so 0.5 s at 1/60 s is 30 frames, not 31.
    const double until = elapsed_ + seconds - 1e-6;
    while (elapsed_ < until) {
        if (!frame()) return false;
    }
    return true;
}
