/*
 * Checks how the running and the upcoming event lists are filled from the server's replies. Both
 * tests plant an event in UserInfo first, so that a list which is added to instead of replaced
 * would show it.
 */
#include <gtest/gtest.h>

#include "net/messages/packet_manager_event.h"
#include "server/message_server_fixture.h"
#include "state/info_event.h"

namespace {

using EventMessages = PacketManager::Event;

class EventMessagesTest : public MessageServerFixture {
protected:
    // Both lists live in the UserInfo singleton and would otherwise reach the next test.
    void TearDown() override {
        UserInfo::getInstance().clearEvents();
        UserInfo::getInstance().clearNextEvents();
        MessageServerFixture::TearDown();
    }
};

// Types 2057 and -1 are the ones expected to be dropped. Type 2056 has no remaining time, and type
// 9 is marked as outside.
constexpr const char* kEventRows = R"([
    {"outside": true, "event_index": 5, "event_type": 9, "remaining_seconds": 60},
    {"event_index": 6, "event_type": 2057, "remaining_seconds": 60},
    {"event_index": 7, "event_type": 55, "remaining_seconds": 30},
    {"event_index": 8, "event_type": -1, "remaining_seconds": 30},
    {"event_index": 9, "event_type": 2056}])";

TEST_F(EventMessagesTest, ListsReplaceTheirEventsAndKeepOnlyKnownKinds) {
    // Both routes serve the same rows, so any difference between the two lists comes from the
    // client.
    sample.writeRoutes(std::string(R"({"routes": [
        {"method": "GET", "path": "v4/user/event", "reply": "proto_eventListReply", "body": {"events": )") +
                       kEventRows + R"(}},
        {"method": "GET", "path": "v0/user/event/readNoticeEventList", "reply": "proto_eventListReply",
         "body": {"events": )" +
                       kEventRows + "}}]}");
    start();
    UserInfo& info = UserInfo::getInstance();
    // Type 3 is in neither reply and must be gone from both lists afterwards.
    info.addEvent(1, 3, false, 10);
    info.addNextEvent(1, 3, false, 10);

    ASSERT_TRUE(answered([](auto done) { EventMessages::sendEventList(done); }));
    ASSERT_TRUE(answered([](auto done) { EventMessages::getNextEventList(done); }));

    std::vector<int> running;
    for (const InfoEvent* event : info.getEvent()) running.push_back(event->type);
    EXPECT_EQ(running, (std::vector<int>{9, 55, 2056}));
    EXPECT_TRUE(info.getEvent(9)->serverFlag);
    EXPECT_EQ(info.getEventTime(9), 60);
    // Listed but not running, since its row gave no remaining seconds.
    EXPECT_FALSE(info.isEvent(2056));
    std::vector<int> upcoming;
    for (const InfoEvent* event : info.getNextEvent()) upcoming.push_back(event->type);
    // The advert draw is never announced ahead.
    EXPECT_EQ(upcoming, (std::vector<int>{9, 2056}));
}

TEST_F(EventMessagesTest, TheLocalServerRunsNoEvents) {
    start();
    // The local server's own reply is empty and must still clear this event.
    UserInfo::getInstance().addEvent(1, 3, false, 10);
    ASSERT_TRUE(answered([](auto done) { EventMessages::sendEventList(done); }));
    EXPECT_TRUE(UserInfo::getInstance().getEvent().empty());
}

}  // namespace
