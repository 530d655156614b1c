/*
 * A player's calendar is a set of marks, one per claimed day, plus one value with the server day
 * of the last claim. daysOf derives the open day from these two, and both the read and the claim
 * go through it, so they judge by the same rule. A claim stores the mark and the day first, then
 * pays the matching rows and lists the calendar again in its reply. The running event is chosen
 * once, when the routes are added.
 */
#include "event_attendance_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "event_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

constexpr std::int32_t kClaimed = 127;
constexpr std::int32_t kNotOpen = 20;
constexpr std::int64_t kFirstEvent = 29;
constexpr std::int64_t kSecondEvent = 30;
constexpr int kWeeks = 2;
constexpr int kDays = 5;
constexpr const char* kClaimKind = "event_attendance";
constexpr table_rewards::Columns kDayColumns{"reward_type", "reward_idx", "reward_cnt"};

// The clock is kept as a callable and asked at each request, so the day can turn while the server
// runs.
struct AttendanceData {
    AttendanceData(PlayerStore& store, TableRows rewardRows, std::int64_t runningEvent, ServerClock now)
        : events(store), players(store), rows(std::move(rewardRows)), event(runningEvent), clock(std::move(now)) {}
    EventStore events;
    PlayerStore& players;
    TableRows rows;
    std::int64_t event;
    ServerClock clock;
};

// Keyed by event, as in "event_attendance_29_claim_day", so a claim in one event does not hold
// back the other.
std::string claimDayKey(std::int64_t event) { return "event_attendance_" + std::to_string(event) + "_claim_day"; }

// Both count from 1 and match the reward table's "week" and "order" columns.
struct Day {
    int week;
    int day;
};

// The claimed days, and the first unclaimed one when nothing was claimed on the server's today.
std::vector<proto::proto_eventAttendanceDay> daysOf(AttendanceData& data, std::uint32_t user, std::optional<Day>& open) {
    std::vector<proto::proto_eventAttendanceDay> days;
    open.reset();
    // The fallback of -1 stands for a player who has not claimed yet and matches no present day.
    bool waiting = data.events.value(user, claimDayKey(data.event), -1) == server_clock::dayOf(data.clock());
    for (int week = 1; week <= kWeeks; ++week) {
        for (int day = 1; day <= kDays; ++day) {
            // With week 1 days 1 to 3 claimed and the last claim yesterday, the list is those
            // three with 1, then day 4 with 0 as the open day. Had day 3 been claimed today, the
            // list would end after three entries and open would stay empty, as it also does once
            // all ten days are claimed.
            if (data.events.hasMark(user, kClaimKind, {data.event, week, day})) {
                days.emplace_back(week, day, 1);
            } else if (!waiting) {
                open = Day{week, day};
                days.emplace_back(week, day, 0);
                // Ends the search at the first gap, so later unclaimed days are neither opened nor
                // listed.
                waiting = true;
            }
        }
    }
    return days;
}

RouteReply readReply(AttendanceData& data, std::uint32_t user) {
    std::optional<Day> open;
    const std::vector<proto::proto_eventAttendanceDay> days = daysOf(data, user, open);
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readEventAttendanceReplyDirect(fbb, &days);
    });
}

// The week and day in the body only have to agree with the open day; what is stored and paid is
// taken from the server's own result.
RouteReply claimReply(AttendanceData& data, const proto::proto_rewardEventAttendance& body, std::uint32_t user) {
    std::optional<Day> open;
    daysOf(data, user, open);
    const bool claimable = open && static_cast<std::uint32_t>(open->week) == body.week() &&
                           static_cast<std::uint32_t>(open->day) == body.day();
    if (!claimable) {
        return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_rewardEventAttendanceReply(fbb, kNotOpen);
        });
    }
    // Both writes come before any payment, so a failed one answers 500 with nothing paid. The day
    // is not written if the mark was not added.
    if (!data.events.addMark(user, kClaimKind, {data.event, open->week, open->day}) ||
        !data.events.setValue(user, claimDayKey(data.event), server_clock::dayOf(data.clock())))
        return RouteReply::text(500, "the claimed day was not stored");
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        table_rewards::Offsets paid;
        // One day may have several rows; each match is paid once and added to the same reply list.
        for (const rapidjson::Value& row : data.rows.rows()) {
            if (TableRows::integer(row, "event_idx") != data.event || TableRows::integer(row, "week") != open->week ||
                TableRows::integer(row, "order") != open->day)
                continue;
            table_rewards::payKept(fbb, data.players, user, row, 1, paid, kDayColumns);
        }
        std::optional<Day> next;
        // Listed again after the writes, so the day just claimed appears with 1 and, while the
        // server day is unchanged, no next day is open.
        const std::vector<proto::proto_eventAttendanceDay> days = daysOf(data, user, next);
        return proto::Createproto_rewardEventAttendanceReplyDirect(fbb, kClaimed, &days, &paid);
    });
}

}  // namespace

bool EventAttendanceRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                                std::string& error) {
    // The calendar of event 30 runs only where the standing events hold 30 and not 29.
    const TableRows standing = TableRows::load(data, "standing_event");
    // With both events standing, or neither, event 29 runs.
    const bool second =
        standing.first("eventidx", kSecondEvent) != nullptr && standing.first("eventidx", kFirstEvent) == nullptr;
    auto state = std::make_shared<AttendanceData>(players, TableRows::load(data, "event_attendance_check"),
                                                  second ? kSecondEvent : kFirstEvent, std::move(clock));
    Route all[] = {
        playerRead("v0/user/event/readEventAttendance",
                   [state](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return readReply(*state, user);
                   }),
        playerBody<proto::proto_rewardEventAttendance>(
            "v0/user/event/rewardEventAttendance", "proto_rewardEventAttendance",
            [state](const proto::proto_rewardEventAttendance& body, std::uint32_t user) -> std::optional<RouteReply> {
                return claimReply(*state, body, user);
            }),
    };
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
