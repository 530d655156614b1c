/*
 * Drives the check-in calls of PacketManager::Attendance against scripted server replies and
 * compares what they do with expected lists. The fixture replaces the screen hooks with lambdas
 * that append a line of text to a shared list, so one comparison covers which hooks ran, their
 * arguments and their order. Each case clears that list, scripts a reply, runs the call through
 * handled, which yields how often the done callback ran, and then checks the list and the player
 * state.
 */
#include "net/messages/packet_manager_attendance.h"

#include <vector>

#include "attendance_generated.h"
#include "net/messages/message_reply_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Attendance = PacketManager::Attendance;

class AttendanceMessagesTest : public MessageReplyFixture {
protected:
    // The base set-up runs first, so the hooks assigned here replace whatever it put in the same
    // places. They capture this and must not be called once the fixture is destroyed.
    void SetUp() override {
        MessageReplyFixture::SetUp();
        MessageScreens& screens = PacketManager::screens();
        screens.setAttendAlarm = [this](bool on) { calls.push_back(on ? "alarm on" : "alarm off"); };
        screens.setNewBee = [this](bool open) { calls.push_back(open ? "newbee open" : "newbee closed"); };
        screens.setReturnUser = [this](bool open) { calls.push_back(open ? "return open" : "return closed"); };
        screens.setNewAttendIndex = [this](int day) { calls.push_back("newbee day " + std::to_string(day)); };
        screens.setReturnUserAttendIndex = [this](int day) { calls.push_back("return day " + std::to_string(day)); };
        // Reads the member at call time, so a case can change cloudShown after set-up and the next
        // check-in sees it.
        screens.cloudAnimationShown = [this] { return cloudShown; };
        screens.openNewbeeAttendance = [this](bool marked) { calls.push_back(marked ? "newbee screen marked" : "newbee screen"); };
        screens.openReturnAttendance = [this](bool marked) { calls.push_back(marked ? "return screen marked" : "return screen"); };
    }
    void TearDown() override {
        // UserInfo is a singleton that outlives the fixture; a flag left true would reach the next
        // test.
        UserInfo::getInstance().attendTaken = false;
        MessageReplyFixture::TearDown();
    }

    void answerCheckIn(const std::string& path, std::int32_t code, std::int32_t day) {
        answer("POST", path, [=](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_countUpEventAttendanceReply(fbb, code, day);
        });
    }

    bool cloudShown = false;
};

// Success is code 127. The draw count rises for a paid advert check-in even with no scene running,
// but the quest line then stays out: the fourth case expects one draw and no calls. A refused
// check-in (code 3) still calls back and still reads the purchases again.
TEST_F(AttendanceMessagesTest, TheDailyCheckInReadsThePensionsAgainAndCountsAnAdvertOnlyWhenPaid) {
    answer("GET", "/v1/npc/shop/buycount/123", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_unreadReply(fbb);
    });
    const struct {
        bool byAd;
        std::int32_t code;
        bool sceneRuns;
        std::int32_t draws;
        std::vector<std::string> calls;
    } cases[] = {{true, 127, true, 1, {"dailyQuest 1036 1"}},
                 {false, 127, true, 0, {}},
                 {true, 3, true, 0, {}},
                 {true, 127, false, 1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.byAd) + " " + std::to_string(c.code) + " " + std::to_string(c.sceneRuns));
        calls.clear();
        sceneUp = c.sceneRuns;
        // Requests and draws pile up over the cases, so both are compared as differences from
        // these starting values.
        const std::size_t sentBefore = server.requestCount();
        const std::int32_t drawsBefore = UserInfo::getInstance().getADSDrawCount();
        answer("POST", "/v3/user/resource/countUpAttendance", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_countUpAttendanceReply(fbb, c.code);
        });
        EXPECT_EQ(handled([&c](auto done) { Attendance::takeAttend(c.byAd, done); }), 1);
        const std::vector<support::RecordedRequest> sent = server.requests();
        // An assertion that stops the test, because the lines below index into the list. Three
        // requests must follow; the first two are checked by path, in this order.
        ASSERT_EQ(sent.size(), sentBefore + 3);
        EXPECT_EQ(sent[sentBefore].method + " " + sent[sentBefore].path, "POST /v3/user/resource/countUpAttendance");
        EXPECT_EQ(flatbuffers::GetRoot<proto::proto_countUpAttendance>(sent[sentBefore].body.data())->by_ad(), c.byAd);
        EXPECT_EQ(sent[sentBefore + 1].method + " " + sent[sentBefore + 1].path, "GET /v1/npc/shop/buycount/123");
        EXPECT_EQ(UserInfo::getInstance().getADSDrawCount() - drawsBefore, c.draws);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(AttendanceMessagesTest, TheAttendanceStateOnlyLightsTheMarksAndSetsTheFlags) {
    const struct {
        std::int32_t code;
        // Three fields can each light the alarm. In the first row alarm does it before the newbee
        // mark; in the second, available and secondAlarm each do it after that mark, giving two
        // "alarm on" lines. No row expects "alarm off".
        bool available, alarm, secondAlarm, newbee, returning;
        std::vector<std::string> calls;
        // The inverse of available when the code is 127: nothing left to collect means today's was
        // taken.
        bool attendedToday;
        std::vector<std::string> reports;
    } cases[] = {
        {127, false, true, false, true, false, {"alarm on", "newbee open", "return closed"}, true, {}},
        {127, true, false, true, false, true, {"newbee closed", "alarm on", "alarm on", "return open"}, false, {}},
        {127, false, false, false, false, false, {"newbee closed", "return closed"}, true, {}},
        {5, true, true, true, true, true, {}, false, {"|Error 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calls.size());
        calls.clear();
        reports.clear();
        UserInfo::getInstance().attendTaken = false;
        answer("GET", "/v3/user/resource/readAttendanceInfo/123", [&c](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readAttendanceInfoReply(fbb, c.code, c.available, c.alarm, c.secondAlarm, 0,
                                                             c.newbee, c.returning);
        });
        EXPECT_EQ(handled([](auto done) { Attendance::readAttendInfo(done); }), 1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(UserInfo::getInstance().attendTaken, c.attendedToday);
        EXPECT_EQ(reports, c.reports);
    }
    // With no scene up the reply is dropped and done never runs, unlike takeAttend, which calls
    // back without a scene.
    sceneUp = false;
    EXPECT_EQ(handled([](auto done) { Attendance::readAttendInfo(done); }), 0);
}

// The day is stored first whatever the code, so even code 4 yields "newbee day 3". After a paid
// check-in, an automatic request opens the marked screen for day 3 but not for 8 or -1, while a
// manual one opens it even with the cloud animation showing. After a refusal only a manual request
// opens the plain screen, and the cloud animation holds that back.
TEST_F(AttendanceMessagesTest, EventCheckInsStoreTheDayAndOpenTheirScreenByHowTheyWereAsked) {
    const std::vector<std::string> paid = {"alarm off", "passQuest 1028 1", "dailyQuest 9 1"};
    // Takes head by value, so paid itself stays unchanged for the other rows.
    const auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const struct {
        bool automatic;
        bool cloud;
        std::int32_t code;
        std::int32_t day;
        std::vector<std::string> after;
    } cases[] = {
        {true, false, 127, 3, with(paid, {"@ screen marked"})},
        {true, false, 127, 8, paid},
        {true, false, 127, -1, paid},
        {true, false, 4, 3, {}},
        {false, false, 4, 3, {"@ screen"}},
        {false, true, 4, 3, {}},
        {false, true, 127, 2, with(paid, {"@ screen marked"})},
    };
    // Both event kinds must behave alike, so one table serves both; "@" stands for the kind, and
    // "@ screen marked" becomes "return screen marked" in the second pass.
    for (const char* kind : {"newbee", "return"}) {
        const std::string name = kind;
        for (const auto& c : cases) {
            SCOPED_TRACE(name + " " + std::to_string(c.automatic) + std::to_string(c.cloud) + " " +
                         std::to_string(c.code) + " " + std::to_string(c.day));
            calls.clear();
            cloudShown = c.cloud;
            std::vector<std::string> expected{name + " day " + std::to_string(c.day)};
            for (std::string call : c.after) {
                if (call[0] == '@') call = name + call.substr(1);
                expected.push_back(call);
            }
            const bool newbee = name == "newbee";
            answerCheckIn(newbee ? "/v0/user/event/countUpAttendanceFirst" : "/v0/user/event/countUpAttendanceReturn",
                          c.code, c.day);
            EXPECT_EQ(handled([&c, newbee](auto done) {
                          if (newbee) {
                              Attendance::readNewbeeAttend(c.automatic, done);
                          } else {
                              Attendance::readReturnAttend(c.automatic, done);
                          }
                      }),
                      1);
            EXPECT_EQ(calls, expected);
        }
    }
}

}  // namespace
