/*
 * Lets players take attendance days and tells them which are still open. Both check-ins work on
 * one TownStore::Attendance record per player but on separate fields of it, so taking one leaves
 * the other open. Each loads the record, refuses if its day is taken, saves the advanced day and
 * then hands out the reward found in its calendar rows: the daily one by mail, the newcomer one
 * straight to the player. The info route reads the same record without changing it, and the
 * returning player's check-in is refused outright.
 */
#include "attendance_routes.h"

#include <flatbuffers/flatbuffers.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "attendance_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"
#include "timed_offers.h"
#include "town_rewards.h"
#include "town_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Result codes of the check-in replies; the info reply uses the success code as well.
constexpr std::int32_t kCheckedIn = 127;
constexpr std::int32_t kCheckInTakenAlready = 3;
constexpr std::int32_t kCheckInNotOpen = 1;
// A fixed length, unlike the daily cycle, which follows the number of calendar rows.
constexpr std::int32_t kNewcomerDays = 7;

// The reward of a calendar day: without an index its "reward" column is the goods kind paid, with
// one the reward kind.
std::optional<TownStore::Reward> calendarReward(const TableRows& calendar, std::int32_t day, bool firstWeek) {
    // The first matching row wins. For the newcomer calendar, rows whose type is not 0 are passed
    // over, so a day may have several rows there.
    for (const rapidjson::Value& row : calendar.rows()) {
        if (TableRows::integer(row, "day") != day || (firstWeek && TableRows::integer(row, "type") != 0)) continue;
        const auto kind = static_cast<std::int32_t>(TableRows::integer(row, "reward"));
        const auto index = static_cast<std::int32_t>(TableRows::integer(row, "idx"));
        const auto count = static_cast<std::int32_t>(TableRows::integer(row, "count"));
        // A row with reward 2, idx 0 and count 50 becomes {1, 2, 50}; one with reward 3, idx 1001
        // and count 5 becomes {3, 1001, 5}.
        return index == 0 ? TownStore::Reward{1, kind, count} : TownStore::Reward{kind, index, count};
    }
    return std::nullopt;
}

// A day without a row pays nothing and reports no error.
void payCalendarDay(const TableRows& calendar, PlayerStore& players, std::uint32_t user, std::int32_t day, bool firstWeek) {
    if (const std::optional<TownStore::Reward> reward = calendarReward(calendar, day, firstWeek))
        town_rewards::credit(players, user, *reward);
}

RouteReply checkInReply(std::int32_t result, std::int32_t day) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_countUpEventAttendanceReply(fbb, result, day));
    return route_body::reply(fbb);
}

// The seconds to the next attendance day; the local server's day never ends, so a whole day.
constexpr std::int32_t kAttendRestSeconds = 86400;
// A day taken after a rewarded video pays its reward this many times.
constexpr std::int32_t kAdvertBonus = 2;

// The rest time is the same whether the day was just taken or had been taken before.
RouteReply dailyCheckInReply(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_countUpAttendanceReply(fbb, result, kAttendRestSeconds));
    return route_body::reply(fbb);
}

// Today's day of the cycle, once a day, plainly or with the advert's bonus; the reward goes by mail.
// The cycle is as long as the calendar, and starts again after its last day. The day taken opens
// the attendance's timed offers.
Route dailyCheckIn(TableRows calendar, PlayerStore& players, TimedOffers offers) {
    return player_route::playerBody<proto::proto_countUpAttendance>(
        "v3/user/resource/countUpAttendance", "proto_countUpAttendance",
        [calendar = std::move(calendar), &players, offers = std::move(offers)](
            const proto::proto_countUpAttendance& body, std::uint32_t user) -> std::optional<RouteReply> {
            TownStore store(players);
            TownStore::Attendance attendance = store.attendance(user);
            if (attendance.taken) return dailyCheckInReply(kCheckInTakenAlready);
            // The cycle is the number of rows, so the calendar needs one row per day for its last
            // day to be reached and not passed.
            const auto cycle = static_cast<std::int32_t>(calendar.rows().Size());
            attendance.taken = true;
            // With 28 rows, day 27 moves on to 28, and 28 goes back to 1.
            attendance.day = attendance.day >= cycle ? 1 : attendance.day + 1;
            std::optional<TownStore::Reward> reward = calendarReward(calendar, attendance.day, false);
            // Only the amount changes: a reward of 100 becomes 200 in the same single mail.
            if (reward && body.by_ad()) reward->count *= kAdvertBonus;
            // The day is saved before the mail is sent, so a failed save sends no reward. A day
            // without a reward skips the mail and still counts; addPost signals failure with 0.
            if (!store.saveAttendance(user, attendance) || (reward && store.addPost(user, "common_1503", {*reward}) == 0))
                return RouteReply::text(500, "the attendance was not kept");
            // Reached only when the day was saved and its mail, if there was one, was accepted.
            offers.open(user, TimedOffers::kAttendance);
            return dailyCheckInReply(kCheckedIn);
        });
}

// Pays each of the seven days at most once and never starts over, unlike the daily cycle.
Route newcomerCheckIn(TableRows calendar, PlayerStore& players) {
    return player_route::playerBody<proto::proto_countUpEventAttendance>(
        "v0/user/event/countUpAttendanceFirst", "proto_countUpEventAttendance",
        [calendar = std::move(calendar), &players](const proto::proto_countUpEventAttendance&,
                                                   std::uint32_t user) -> std::optional<RouteReply> {
            TownStore store(players);
            TownStore::Attendance attendance = store.attendance(user);
            // Both a day already taken and a finished week get the same code, along with the last
            // day reached. At day 6 one more check-in is possible; at 7 none is.
            if (attendance.firstTaken || attendance.firstDay >= kNewcomerDays)
                return checkInReply(kCheckInTakenAlready, attendance.firstDay);
            attendance.firstTaken = true;
            ++attendance.firstDay;
            store.saveAttendance(user, attendance);
            // The day was advanced just above, so a first check-in goes from 0 to 1 and pays the
            // row of day 1.
            payCalendarDay(calendar, players, user, attendance.firstDay, true);
            return checkInReply(kCheckedIn, attendance.firstDay);
        });
}

Route attendanceInfo(PlayerStore& players) {
    return player_route::playerRead("v3/user/resource/readAttendanceInfo",
                                    [&players](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                                        const TownStore::Attendance attendance = TownStore(players).attendance(user);
                                        // The newcomer calendar stays open until its seventh day
                                        // is taken; whether today's day can still be claimed also
                                        // depends on firstTaken.
                                        const bool newcomerOpen = attendance.firstDay < kNewcomerDays;
                                        flatbuffers::FlatBufferBuilder fbb(64);
                                        fbb.Finish(proto::Createproto_readAttendanceInfoReply(
                                            fbb, kCheckedIn, !attendance.taken, !attendance.taken,
                                            newcomerOpen && !attendance.firstTaken, kAttendRestSeconds, newcomerOpen,
                                            false));
                                        return route_body::reply(fbb);
                                    });
}

}  // namespace

// The calendars are loaded here once and moved into their handlers, so requests do not read the
// tables again. Registration stops at the first route the table refuses, with the reason in error;
// routes added before it are not taken back.
bool AttendanceRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    for (Route& route : std::vector<Route>{
             dailyCheckIn(TableRows::load(data, "attendance"), players, TimedOffers(data, players)),
             newcomerCheckIn(TableRows::load(data, "attendance_first"), players), attendanceInfo(players),
             player_route::playerBody<proto::proto_countUpEventAttendance>(
                 "v0/user/event/countUpAttendanceReturn", "proto_countUpEventAttendance",
                 [](const proto::proto_countUpEventAttendance&, std::uint32_t) -> std::optional<RouteReply> {
                     // Day 0, since no day of this calendar is ever reached; the request body is
                     // not looked at.
                     return checkInReply(kCheckInNotOpen, 0);
                 })}) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
