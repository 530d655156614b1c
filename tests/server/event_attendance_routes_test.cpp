// The event attendance calendar on the local server, through the game's own read and claim.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "event_generated.h"
#include "net/messages/packet_manager_event.h"
#include "server/message_server_fixture.h"
#include "server_clock.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Day = std::array<int, 3>;

// Runs on a calendar of two weeks of five days and a clock the test moves by hand. read() and
// claim() send the game's own messages and turn each listed day into {week, day, state}, where
// state is 0 for an open day and 1 for a claimed one.
class EventAttendanceServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        std::string rows = "[";
        for (int week = 1; week <= 2; ++week) {
            for (int day = 1; day <= 5; ++day) {
                // Only the opening bracket is there before the first row, so that row gets no
                // comma.
                if (rows.size() > 1) rows += ", ";
                // Week 2, day 3 becomes idx 23 with a reward count of 300.
                rows += R"({"idx": )" + std::to_string(week * 10 + day) + R"(, "event_idx": 29, "week": )" +
                        std::to_string(week) + R"(, "order": )" + std::to_string(day) +
                        R"(, "reward_type": 1, "reward_idx": 1, "reward_cnt": )" + std::to_string(100 * day) + "}";
            }
        }
        sample.addFile("event_attendance_check.json", rows + "]");
        // The lambda reads now at each call, so a test changes the server's day by adding to the
        // field, even after start().
        clock = [this] { return now; };
    }

    // The read's list, as the calendar sees it.
    std::vector<Day> read() {
        std::vector<Day> days;
        EXPECT_TRUE(answered([&days](auto done) {
            PacketManager::Event::readEventAttendance([&days, done](const char* reply) {
                if (reply != nullptr) {
                    for (const auto* d : *flatbuffers::GetRoot<proto::proto_readEventAttendanceReply>(reply)->days())
                        days.push_back({d->week(), d->day(), d->state()});
                }
                done(reply);
            });
        }));
        return days;
    }
    // The defaults describe a claim without a reply: -1, no days and no rewards.
    struct Claim {
        int result = -1;
        std::vector<Day> days;
        int rewards = 0;
    };
    Claim claim(unsigned week, unsigned day) {
        Claim answer;
        EXPECT_TRUE(answered([&](auto done) {
            PacketManager::Event::rewardEventAttendance(week, day, [&answer, done](const char* reply) {
                if (reply != nullptr) {
                    const auto* body = flatbuffers::GetRoot<proto::proto_rewardEventAttendanceReply>(reply);
                    answer.result = body->result();
                    // The reply may come without a day list; days then stays empty, as the refused
                    // claims expect.
                    if (body->days() != nullptr)
                        for (const auto* d : *body->days()) answer.days.push_back({d->week(), d->day(), d->state()});
                    answer.rewards = body->rewards() != nullptr ? static_cast<int>(body->rewards()->size()) : 0;
                }
                done(reply);
            });
        }));
        return answer;
    }

    // An hour past a whole number of days. Adding one kDaySeconds later moves the server on by
    // exactly one day.
    std::int64_t now = 20000 * server_clock::kDaySeconds + 3600;
};

TEST_F(EventAttendanceServerTest, ADayOpensEachServerDayAndOnlyTheOpenDayCanBeClaimed) {
    start();
    EXPECT_EQ(read(), (std::vector<Day>{{1, 1, 0}}));
    // Another day than the open one, or one outside the calendar, changes nothing.
    for (const auto& [week, day] : std::vector<std::pair<unsigned, unsigned>>{{1, 2}, {3, 1}, {0, 0}}) {
        // The trace numbers are 12, 31 and 0 for the three pairs.
        SCOPED_TRACE(week * 10 + day);
        const Claim refused = claim(week, day);
        EXPECT_NE(refused.result, 127);
        EXPECT_TRUE(refused.days.empty());
    }
    // Reading again shows that the refused claims neither took the open day nor opened another.
    EXPECT_EQ(read(), (std::vector<Day>{{1, 1, 0}}));

    const Claim first = claim(1, 1);
    EXPECT_EQ(first.result, 127);
    EXPECT_EQ(first.days, (std::vector<Day>{{1, 1, 1}}));
    EXPECT_EQ(first.rewards, 1);
    // Claimed today: nothing more opens until the server's next day.
    EXPECT_NE(claim(1, 2).result, 127);
    EXPECT_EQ(read(), (std::vector<Day>{{1, 1, 1}}));

    // Day 2 needs both the claim of day 1 and this step: before it, the same claim of day 2 was
    // refused.
    now += server_clock::kDaySeconds;
    EXPECT_EQ(read(), (std::vector<Day>{{1, 1, 1}, {1, 2, 0}}));
    const Claim second = claim(1, 2);
    EXPECT_EQ(second.result, 127);
    // The reply to a claim carries the whole list so far, not just the day claimed.
    EXPECT_EQ(second.days, (std::vector<Day>{{1, 1, 1}, {1, 2, 1}}));
}

}  // namespace
