#include "frame_driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "support/platform_test.h"

namespace {

class FrameDriverTest : public support::PlatformTest {
protected:
    static std::uint64_t framesRun() { return platform::Director::getInstance()->getTotalFrames(); }
};

TEST_F(FrameDriverTest, IdleFramesRunAtTheAnimationInterval) {
    platform::Director::getInstance()->setAnimationInterval(0.05f);
    FrameDriver frames([] { return false; });
    const std::uint64_t before = framesRun();
    ASSERT_TRUE(frames.advance(1.0));
    EXPECT_EQ(framesRun() - before, 20u);
    EXPECT_NEAR(frames.elapsed(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(platform::Director::getInstance()->getDeltaTime(), 0.05f);
}

// Work on another thread lands in the frame that follows it, however long it takes in real time.
TEST_F(FrameDriverTest, AFrameWaitsForOutstandingWorkToPost) {
    std::atomic<bool> outstanding{true};
    bool handled = false;
    FrameDriver frames([&outstanding] { return outstanding.load(); });
    std::thread worker([&] {
        platform::MainThreadQueue::getInstance().post([&handled] { handled = true; });
        outstanding = false;
    });
    const bool ran = frames.frame();
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(handled);
}

TEST_F(FrameDriverTest, QuietOutstandingWorkStallsTheDriverForGood) {
    FrameDriver frames([] { return true; }, 2);
    const std::uint64_t before = framesRun();
    EXPECT_FALSE(frames.frame());
    EXPECT_TRUE(frames.stalled());
    EXPECT_FALSE(frames.advance(1.0));
    EXPECT_EQ(framesRun(), before);
    EXPECT_EQ(frames.stallMilliseconds(), 200);
}

}  // namespace
