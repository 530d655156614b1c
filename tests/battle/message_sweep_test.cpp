// Every message of the message areas, sent from a running main scene with its HUD and battle, answered
// with generated replies, with each known failure code and an unknown one, and given up without a
// reply. The sanitizers catch what a handler does wrong with the values; after each reply the
// loading cover must be down.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "message_sweep_fixture.h"

namespace {

using message_sweep::Descriptor;
using message_sweep::MessageDriver;
using message_sweep::ReplyTransport;

class MessageSweepTest : public message_sweep::SweepTest {};

// The drivers are swept in this many parts, each its own test, to keep each one short.
constexpr std::size_t kSweepParts = 8;

TEST_F(MessageSweepTest, TheDriversReachEveryMessageDescriptor) {
    ASSERT_GT(all.size(), 300u);
    std::set<const Descriptor*> reached;
    // Answered, so that the messages sent after a reply are reached too.
    for (const MessageDriver& driver : message_sweep::messageDrivers()) {
        const std::set<const Descriptor*> named = send(driver, ReplyTransport::Mode::Generated, 1, 0, "seed 1");
        reached.insert(named.begin(), named.end());
    }
    std::vector<std::string> missed;
    for (const Descriptor& d : all) {
        if (!reached.contains(&d)) missed.push_back(d.file + ": " + d.constant + " (" + d.path + ")");
        if (generator->table(d.reply) == nullptr)
            missed.push_back(d.file + ": " + d.constant + " replies " + d.reply + ", which the schema lacks");
    }
    EXPECT_TRUE(missed.empty()) << missed.size() << " not reached:\n" << testing::PrintToString(missed);
    std::printf("message sweep: %zu descriptors, %zu reached by %zu drivers\n", all.size(), reached.size(),
                message_sweep::messageDrivers().size());
}

class MessageSweepPart : public MessageSweepTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(MessageSweepPart, HostileRepliesLeaveNoCoverUpAndNoSanitizerReport) {
    const std::vector<MessageDriver>& drivers = message_sweep::messageDrivers();
    for (std::size_t i = GetParam(); i < drivers.size(); i += kSweepParts) sweep(drivers[i]);
    std::printf("message sweep part %zu: %zu replies\n", GetParam(), replies);
}

INSTANTIATE_TEST_SUITE_P(Parts, MessageSweepPart, testing::Range<std::size_t>(0, kSweepParts));

}  // namespace
