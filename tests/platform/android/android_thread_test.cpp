/*
 * Checks that work handed to an Android thread runs there in order, and that its answers reach the
 * main thread through the main-thread queue. The test thread plays the main thread: it runs a
 * closure on the Android side, the closure posts to the queue, and the receiver stays untouched
 * until the test drains that queue.
 */
#include "platform/android/android_thread.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/main_thread_queue.h"

namespace platform {
namespace {

// Stands for a library export shaped like the kit's answers: it converts on the Android thread
// and posts the rest to the main thread, where the receiver's state lives.
struct Receiver {
    std::vector<std::string> strings;
    // Differs from the code 0 that the test sends, so an answer not yet handled can be told from a
    // handled one.
    std::int32_t code = -100;
    std::thread::id handledOn;
};
Receiver* gReceiver = nullptr;

// The closure owns the strings until the queue runs it. It reads gReceiver only then, so the
// pointer must still be set when the queue is drained.
void exportedAnswer(std::int32_t code, std::vector<std::string> strings) {
    MainThreadQueue::getInstance().post([code, strings = std::move(strings)] {
        gReceiver->code = code;
        gReceiver->strings = strings;
        gReceiver->handledOn = std::this_thread::get_id();
    });
}

class AndroidThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThreadQueue::getInstance().clear();
        gReceiver = &receiver;
    }
    void TearDown() override {
        // A leftover closure would write through gReceiver, so the queue is emptied before the
        // pointer becomes null.
        MainThreadQueue::getInstance().clear();
        gReceiver = nullptr;
    }

    Receiver receiver;
    AndroidThread android;
};

TEST_F(AndroidThreadTest, AnswerFiredOnTheAndroidThreadReachesItsHandlerOnTheMainThread) {
    std::thread::id firedOn;
    android.run([&] {
        firedOn = std::this_thread::get_id();
        EXPECT_TRUE(android.isCurrent());
        exportedAnswer(0, {"user-17", "token"});
    });
    EXPECT_NE(firedOn, std::this_thread::get_id());
    EXPECT_FALSE(android.isCurrent());
    // Posted, not yet run: the main thread has not drained.
    EXPECT_EQ(receiver.code, -100);
    ASSERT_EQ(MainThreadQueue::getInstance().pendingCount(), 1u);

    MainThreadQueue::getInstance().drain();
    EXPECT_EQ(receiver.code, 0);
    EXPECT_EQ(receiver.strings, (std::vector<std::string>{"user-17", "token"}));
    EXPECT_EQ(receiver.handledOn, std::this_thread::get_id());
}

TEST_F(AndroidThreadTest, AnswersRunInTheOrderFiredAndFailuresComeBack) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) android.run([&order, i] { order.push_back(i); });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // The exception comes back out of run on the calling thread, and the Android thread still
    // takes work afterwards.
    EXPECT_THROW(android.run([] { throw std::runtime_error("export failed"); }), std::runtime_error);
    android.run([&order] { order.push_back(3); });
    EXPECT_EQ(order.back(), 3);
}

}  // namespace
}  // namespace platform
