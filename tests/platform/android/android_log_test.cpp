/*
 * Sends lines through the Android log calls and reads them back from a sink on the process log,
 * checking level, tag and text.
 */
#include "platform/android/android_log.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

TEST(AndroidLogTest, LinesReachTheProcessLogUnderTheirTag) {
    std::vector<LogLine> lines;
    Log::setSink([&lines](const LogLine& line) { lines.push_back(line); });
    AndroidLog::debug("ThreadPool", "conntype:6");
    // Verbose arrives as Debug and, two lines on, Fatal as Error: these Android priorities are
    // folded into the process log's levels.
    AndroidLog::write(AndroidLogPriority::Verbose, "Kit", "v");
    AndroidLog::warn("Kit", "w");
    AndroidLog::write(AndroidLogPriority::Fatal, "Kit", "f");
    AndroidLog::info("", "untagged");
    // The sink refers to the local vector, so it is removed before that vector goes away.
    Log::setSink({});

    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].level, LogLevel::Debug);
    EXPECT_EQ(lines[0].tag, "ThreadPool");
    EXPECT_EQ(lines[0].text, "conntype:6");
    EXPECT_EQ(lines[1].level, LogLevel::Debug);
    EXPECT_EQ(lines[2].level, LogLevel::Warning);
    EXPECT_EQ(lines[3].level, LogLevel::Error);
    // Still told apart from the engine's own, untagged lines.
    EXPECT_NE(lines[4].tag, "");
}

}  // namespace
}  // namespace platform
