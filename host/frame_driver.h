#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

// Steps the director one frame at a time for the host, so that what the game does depends on the
// frames alone and never on how fast the machine answers. A frame steps only once no HTTP request
// is in flight and no other thread is still posting: every answer to what the frames before it
// started is queued by then and reaches the game in this frame, however long the work took and in
// whichever order it ended. Work whose end the main thread hears only once it has drained a post
// is awaited instead: while some is left and nothing is queued, a frame first waits for a post.
// Main thread only.
class FrameDriver {
public:
    // One wait for outstanding work lasts this long at most; a wait that ends with no request
    // ended and nothing posted counts as quiet.
    static constexpr std::chrono::milliseconds kIdleWait{100};
    // Outstanding work that stays quiet for this many waits in a row is given up: no request
    // outlives the HTTP client's time-outs by that much.
    static constexpr int kQuietWaits = 600;

    // What the game has outstanding on other threads besides its HTTP requests, which the driver
    // counts itself.
    enum class Outstanding {
        None,
        // A thread that posts to the main thread by itself and says when it has posted its last:
        // a frame waits until it has.
        Posting,
        // Work whose end is heard only once the main thread has drained a post.
        Awaited,
    };
    using OutstandingCheck = std::function<Outstanding()>;

    explicit FrameDriver(OutstandingCheck outstanding, int quietWaits = kQuietWaits);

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
    // Waits until the next frame may step; false on a stall.
    bool awaitBackground();

    OutstandingCheck outstanding_;
    std::function<void()> afterFrame_;
    int quietWaits_;
    double elapsed_ = 0.0;
    bool stalled_ = false;
};
