#include "frame_driver.h"

#include <cstddef>
#include <utility>

#include "platform/net/http_client.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"

FrameDriver::FrameDriver(OutstandingCheck outstanding, int quietWaits)
    : outstanding_(std::move(outstanding)), quietWaits_(quietWaits) {}

bool FrameDriver::awaitBackground() {
    const platform::HttpClient& http = platform::HttpClient::getInstance();
    const platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    int quietWaits = 0;
    for (;;) {
        const std::size_t inFlight = http.getRequestsInFlight();
        if (inFlight > 0) {
            // A frame stepped between two answers would give the later one a frame more on a slow
            // machine: every request out is waited for, not just the first to answer.
            if (http.waitForNoneInFlight(kIdleWait)) continue;
            if (http.getRequestsInFlight() < inFlight) {
                quietWaits = 0;
                continue;
            }
        } else {
            // Read after the count: an answer queued once it read 0 is already pending here.
            const std::size_t pending = queue.pendingCount();
            const Outstanding other = outstanding_ ? outstanding_() : Outstanding::None;
            if (other == Outstanding::None || (other == Outstanding::Awaited && pending > 0)) return true;
            if (queue.waitForMoreThan(pending, kIdleWait)) {
                quietWaits = 0;
                continue;
            }
            // The thread says it is done only after its last post, which woke no one.
            if (other == Outstanding::Posting && outstanding_() != Outstanding::Posting) continue;
        }
        if (++quietWaits >= quietWaits_) return false;
    }
}

bool FrameDriver::frame() {
    if (stalled_) return false;
    if (!awaitBackground()) {
        stalled_ = true;
        return false;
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
