#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The console level keeps the traces off standard error, while a sink (the tests' way of reading
// what the game did) still gets every line.
TEST(LogTest, TheConsoleLevelHidesLowerLinesFromStandardErrorOnly) {
    platform::Log::setConsoleLevel(platform::LogLevel::Info);
    testing::internal::CaptureStderr();
    platform::Log::debug("a trace");
    platform::Log::info("a step");
    platform::Log::warning("a warning");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "[I] a step\n[W] a warning\n");

    std::vector<std::string> sunk;
    platform::Log::setSink([&sunk](const platform::LogLine& line) { sunk.push_back(line.text); });
    platform::Log::debug("a trace");
    platform::Log::setSink({});
    EXPECT_EQ(sunk, std::vector<std::string>{"a trace"});

    platform::Log::setConsoleLevel(platform::LogLevel::Debug);
    testing::internal::CaptureStderr();
    platform::Log::debug("a trace");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[D] a trace\n");
}

}  // namespace
