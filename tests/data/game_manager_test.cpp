/*
 * Exercises the string-position parser, the table flags and the loading notifications of the
 * GameManager singleton. Notifications go through the shared MainThreadQueue: a call made on the
 * manager posts work, and a stored callback runs when the queue is drained. Manager and queue
 * outlive each test, so a test that changes them has to put them back, or its state leaks into the
 * next one.
 */
#include "data/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/main_thread_queue.h"

namespace {

TEST(ConvertStringPositionTest, FirstTwoPartsReadAsAtoiReads) {
    const struct {
        const char* text;
        char separator;
        platform::Vec2 expected;
    } cases[] = {
        {"3,5", ',', {3, 5}},       {"-2,7,9", ',', {-2, 7}},       {"x,4", ',', {0, 4}},
        {" 12,+8px", ',', {12, 8}}, {"640_-320", '_', {640, -320}}, {"3,5", '_', {3, 0}},
        {"", ',', {0, 0}},          {"_5", '_', {0, 5}},            {"7_", '_', {7, 0}},
        {"1__2", '_', {1, 0}},
    };
    // Text reads as a number up to the first character that does not fit, so " 12,+8px" gives 12
    // and 8 and "x" gives 0. A missing or empty part is 0 too: "1__2" has an empty second part,
    // which is not skipped in favour of the 2.
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::ConvertStringPosition(c.text, c.separator), c.expected) << c.text;
    }
}

TEST(LoadListTest, TableIsLoadingOnlyByItsExactName) {
    GameManager& manager = GameManager::getInstance();
    manager.SetLoadList({});
    EXPECT_FALSE(manager.isLoadingData("setting"));

    manager.SetLoadList({"language", "equipment", "setting"});
    EXPECT_TRUE(manager.isLoadingData("setting"));
    EXPECT_FALSE(manager.isLoadingData("Setting"));
    EXPECT_FALSE(manager.isLoadingData("equip"));
    manager.SetLoadList({});
}

TEST(ChangeDataTest, FlagOfATableUntilAScreenClearsIt) {
    GameManager& manager = GameManager::getInstance();
    EXPECT_FALSE(manager.GetChangeData("no_such_table"));
    manager.SetChangeData("shop_package", true);
    EXPECT_TRUE(manager.GetChangeData("shop_package"));
    manager.SetChangeData("shop_package", false);
    EXPECT_FALSE(manager.GetChangeData("shop_package"));
}

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override { queue.clear(); }
    // The recorded callbacks capture this fixture, which is destroyed after the test, so the
    // singleton must let go of them and the queue must drop calls still pending.
    void TearDown() override {
        manager.SetDataLoadingCallbacks({}, {}, {}, {});
        manager.SetDataLoadingProgress(false);
        manager.SetDataLoadingComplete(false);
        queue.clear();
    }

    void record() {
        manager.SetDataLoadingCallbacks(
            [this](int done, int total) {
                calls.push_back("down " + std::to_string(done) + "/" + std::to_string(total));
            },
            [this](bool ok) { calls.push_back(std::string("down ") + (ok ? "ok" : "failed")); },
            [this](int done, int total) {
                calls.push_back("load " + std::to_string(done) + "/" + std::to_string(total));
            },
            [this](bool ok) { calls.push_back(std::string("load ") + (ok ? "ok" : "failed")); });
    }

    GameManager& manager = GameManager::getInstance();
    platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    std::vector<std::string> calls;
};

TEST_F(NotificationTest, CallbacksRunOnTheMainThreadInPostingOrder) {
    record();
    manager.callDownProgressCallback(0, 2);
    manager.callDownProgressCallback(1, 2);
    manager.callDownCompleteCallback(true);
    manager.callLoadProgressCallback(1, 166);
    manager.callLoadCompleteCallback(1);
    // Nothing may have run yet: posting alone must not call back.
    EXPECT_TRUE(calls.empty());

    queue.drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"down 0/2", "down 1/2", "down ok", "load 1/166", "load ok"}));
}

TEST_F(NotificationTest, FlagsAreSetBeforeTheCallbackIsPosted) {
    manager.SetDataLoadingProgress(true);
    manager.callDownCompleteCallback(true);
    // A successful download leaves progress on, while a failed one ends it. The queue is not
    // drained here, so the flags change inside the call itself.
    EXPECT_TRUE(manager.IsDataLoadingProgress());
    manager.callDownCompleteCallback(false);
    EXPECT_FALSE(manager.IsDataLoadingProgress());

    manager.SetDataLoadingProgress(true);
    // Any non-zero result counts as complete, as 7 does here; 0 clears the flag again.
    manager.callLoadCompleteCallback(7);
    EXPECT_FALSE(manager.IsDataLoadingProgress());
    EXPECT_TRUE(manager.IsDataLoadingComplete());
    manager.callLoadCompleteCallback(0);
    EXPECT_FALSE(manager.IsDataLoadingComplete());
}

TEST_F(NotificationTest, EmptyCallbacksAreSkipped) {
    manager.callDownProgressCallback(1, 1);
    manager.callDownCompleteCallback(false);
    manager.callLoadProgressCallback(1, 1);
    manager.callLoadCompleteCallback(0);
    queue.drain();
    EXPECT_EQ(queue.pendingCount(), 0u);
}

// The stored callback in force when the call runs is the one called.
TEST_F(NotificationTest, CallbackIsReadWhenTheCallRuns) {
    // Posted while no callback is stored, yet the one recorded afterwards receives it.
    manager.callLoadCompleteCallback(1);
    record();
    queue.drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"load ok"}));
}

}  // namespace
