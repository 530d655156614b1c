#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

// Steps the director one frame at a time for the host. The game's background work (HTTP
// transfers, the table pass on its loading thread) answers through the main-thread queue; while
// some is outstanding and nothing has arrived, a frame first waits for it to post, so the stepped
// clock never runs ahead of it and a scenario's stepped seconds mean the same on a busy machine.
// Main thread only.
class FrameDriver {
public:
    // One wait on the main-thread queue for outstanding work lasts this long at most; a wait that
    // ends with nothing posted counts as quiet.
    static constexpr std::chrono::milliseconds kIdleWait{100};
    // Outstanding work that posts nothing for this many waits in a row is given up: no request
    // outlives the HTTP client's time-outs by that much.
    static constexpr int kQuietWaits = 600;

    // True while the game has work on other threads that will post to the main thread.
    using BusyCheck = std::function<bool()>;

    explicit FrameDriver(BusyCheck busy, int quietWaits = kQuietWaits);

    // One frame of the director's animation interval; false, without a frame, once outstanding
    // work has been quiet for the given number of waits (and from then on).
    bool frame();
    // Frames until at least `seconds` more have passed on the stepped clock; false as frame.
    bool advance(double seconds);

    // Runs after every frame; empty, nothing.
    void setAfterFrame(std::function<void()> after) { afterFrame_ = std::move(after); }

    // Stepped seconds since the driver was made.
    double elapsed() const { return elapsed_; }
    bool stalled() const { return stalled_; }
    // The stall's length, for messages.
    std::int64_t stallMilliseconds() const { return kIdleWait.count() * quietWaits_; }

private:
    BusyCheck busy_;
    std::function<void()> afterFrame_;
    int quietWaits_;
    double elapsed_ = 0.0;
    bool stalled_ = false;
};
