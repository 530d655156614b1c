#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/packet_manager_chat.h"
#include "server/message_server_fixture.h"

namespace {

class ChatReportMessagesTest : public MessageServerFixture {};

// The report reaches the local server through the frame, which logs who reported whom and what,
// with bytes a terminal could act on written out.
TEST_F(ChatReportMessagesTest, AReportIsAnsweredAndLoggedWithItsSenderAndText) {
    start();
    bool failed = false;
    ASSERT_TRUE(answered([&failed](PacketManager::ReplyCallback done) {
        PacketManager::Chat::reportChatMessage("Bob", "buy gold\n\x1b[2J now", std::move(done), [&failed] { failed = true; });
    }));
    EXPECT_FALSE(failed);
    const std::vector<std::string> lines = stoppedLog();
    EXPECT_EQ(countOf(lines, "POST /v0/user/reportChatMessage"), 1u);
    bool logged = false;
    for (const std::string& line : lines) {
        if (line == R"(chat report: user 123 reports "Bob": "buy gold\x0a\x1b[2J now")") logged = true;
    }
    EXPECT_TRUE(logged) << testing::PrintToString(lines);
}

}  // namespace
