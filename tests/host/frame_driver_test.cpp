#include "frame_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/platform_test.h"

namespace {

using Outstanding = FrameDriver::Outstanding;

FrameDriver::OutstandingCheck nothingElse() {
    return [] { return Outstanding::None; };
}

class FrameDriverTest : public support::PlatformTest {
protected:
    void TearDown() override {
        // A held reply still out is let go, so no later case meets it.
        server.release();
        support::settleMainThread(server);
        support::PlatformTest::TearDown();
    }

    static std::uint64_t framesRun() { return platform::Director::getInstance()->getTotalFrames(); }

    // Sent on a thread of its own, as the game's immediate requests are; the handler notes the
    // body at the frame it reaches the game.
    void get(const std::string& path) {
        auto request = std::make_shared<platform::HttpRequest>();
        request->setUrl(server.baseUrl() + path);
        request->setResponseHandler(
            [this](platform::HttpClient&, const std::shared_ptr<platform::HttpResponse>& response) {
                answers.push_back(std::string(response->body().begin(), response->body().end()));
                ++answered;
            });
        platform::HttpClient::getInstance().sendImmediate(request);
    }

    support::LoopbackServer server;
    std::vector<std::string> answers;
    std::atomic<int> answered{0};
};

TEST_F(FrameDriverTest, IdleFramesRunAtTheAnimationInterval) {
    platform::Director::getInstance()->setAnimationInterval(0.05f);
    FrameDriver frames(nothingElse());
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
    FrameDriver frames([&outstanding] { return outstanding ? Outstanding::Awaited : Outstanding::None; });
    std::thread worker([&] {
        platform::MainThreadQueue::getInstance().post([&handled] { handled = true; });
        outstanding = false;
    });
    const bool ran = frames.frame();
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(handled);
}

// A thread that posts one thing after another (the table pass's loading thread) is waited for
// until it has posted its last, so all of it lands in one frame rather than in as many as the
// machine's speed spread it over.
TEST_F(FrameDriverTest, AFrameWaitsForAPostingThreadToPostItsLast) {
    std::atomic<bool> posting{true};
    std::vector<int> handled;
    FrameDriver frames([&posting] { return posting ? Outstanding::Posting : Outstanding::None; });
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i) platform::MainThreadQueue::getInstance().post([&handled, i] { handled.push_back(i); });
        posting = false;
    });
    const std::uint64_t before = framesRun();
    const bool ran = frames.frame();
    worker.join();
    ASSERT_TRUE(ran);
    EXPECT_EQ(framesRun() - before, 1u);
    EXPECT_EQ(handled, (std::vector<int>{1, 2, 3}));
}

// Two requests out together, the late one let go only once the first is answered: however long
// it takes, no frame steps between them, so both reach the game in the same frame. A driver that
// stepped at the first answer gave the second a frame more on a slow machine.
TEST_F(FrameDriverTest, AFrameWaitsForEveryRequestInFlight) {
    server.route("GET", "/quick", support::ScriptedReply{200, "quick"});
    server.route("GET", "/late", support::heldReply("late"));
    FrameDriver frames(nothingElse());
    get("late");
    get("quick");
    std::thread releaser([this] {
        // Waits, without draining, until the quick answer is queued, or handled by a driver that
        // stepped at it; the late one is held till then.
        const platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
        while (answered == 0 && !queue.waitForPost(std::chrono::milliseconds(10))) {
        }
        server.release();
    });
    const std::uint64_t before = framesRun();
    const bool ran = frames.frame();
    releaser.join();
    ASSERT_TRUE(ran);
    EXPECT_EQ(framesRun() - before, 1u);
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"late", "quick"}));
    EXPECT_EQ(platform::HttpClient::getInstance().getRequestsInFlight(), 0u);
}

// Something the game posted itself does not step a frame past a request still out either.
TEST_F(FrameDriverTest, AGamePostDoesNotStepPastARequestInFlight) {
    server.route("GET", "/late", support::heldReply("late"));
    FrameDriver frames(nothingElse());
    bool posted = false;
    platform::MainThreadQueue::getInstance().post([&posted] { posted = true; });
    get("late");
    std::thread releaser([this] { server.release(); });
    const bool ran = frames.frame();
    releaser.join();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(posted);
    EXPECT_EQ(answers, std::vector<std::string>{"late"});
}

// A held reply let go is on its way from that moment: a settle right after the release waits for
// it, so it never reaches the game in a later case's frames.
TEST_F(FrameDriverTest, ASettleRightAfterAReleaseWaitsForTheReplyLetGo) {
    server.route("GET", "/late", support::heldReply("late"));
    get("late");
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return server.requestsHeld() == 1; }));
    server.release();
    EXPECT_EQ(server.requestsHeld(), 0u);
    ASSERT_TRUE(support::settleMainThread(server));
    EXPECT_EQ(answers, std::vector<std::string>{"late"});
}

// Outstanding work that never ends stalls the driver, for good and without a frame: awaited work
// that posts nothing, a thread that never says it has posted its last, and a request whose answer
// never comes.
TEST_F(FrameDriverTest, QuietOutstandingWorkStallsTheDriverForGood) {
    struct Case {
        const char* what;
        std::function<void()> start;
        FrameDriver::OutstandingCheck awaited;
    };
    const std::vector<Case> cases{
        {"awaited work that posts nothing", [] {}, [] { return Outstanding::Awaited; }},
        // With its posts queued: they wait for its last.
        {"a thread that never ends its posts",
         [] { platform::MainThreadQueue::getInstance().post([] {}); },
         [] { return Outstanding::Posting; }},
        {"a request never answered",
         [this] {
             server.route("GET", "/never", support::heldReply("never"));
             get("never");
         },
         nothingElse()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        FrameDriver frames(c.awaited, 2);
        const std::uint64_t before = framesRun();
        EXPECT_FALSE(frames.frame());
        EXPECT_TRUE(frames.stalled());
        EXPECT_FALSE(frames.advance(1.0));
        EXPECT_EQ(framesRun(), before);
        EXPECT_EQ(frames.stallMilliseconds(), 200);
        EXPECT_TRUE(answers.empty());
    }
}

}  // namespace
