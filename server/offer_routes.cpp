/*
 * Serves the player's timed offers, the reports that trigger them, the pay-backs with their daily
 * claims, and the list of daily events. The handlers share one state object with the loaded tables
 * and the counters, which are grouped by name and keyed by offer, type or pay-back. A report
 * stores its values and then asks TimedOffers to open an offer, while the list route reads the
 * timers kept under that class's name. A claim is checked against the stored day, the reward rows
 * and the earlier claims, and is then kept as a counter entry of its own.
 */
#include "offer_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "package_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_pictures.h"
#include "shop_generated.h"
#include "table_rows.h"
#include "timed_offers.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kOfferDone = 127;
// For an index without a row in the pay-back table, while 51 answers a known pay-back whose day
// cannot be claimed.
constexpr std::int32_t kNoPayBack = 1;
// A pay-back day is kept under pay-back * kDaysPerPayBack + day.
constexpr std::int64_t kDaysPerPayBack = 1000;

// Holds one entry for each claimed day. The packed key carries the information; receivedDays does
// not look at the value.
constexpr const char* kPayBackReceived = "payback_received";
constexpr const char* kPayBackTimers = "payback_timer";
// A bought pay-back is kept with the day it is on, 1 on the day of its purchase. The local server
// keeps no calendar: the day moves only as its store is set.
constexpr const char* kPayBackDay = "payback_day";
constexpr std::int32_t kPayBackRefused = 51;
constexpr std::int32_t kPayBackClaimedBefore = 106;
constexpr const char* kDailyEventDay = "daily_event_day";
constexpr const char* kReportedValue1 = "timing_report_value1";
constexpr const char* kReportedValue2 = "timing_report_value2";

// The handlers share ownership of this object, so it lives as long as they do. The player store is
// only referenced and must outlive them.
struct OfferRoutesState {
    // The parameters carry the names of the members. Inside the initializers in parentheses the
    // name means the parameter, so each table is moved out of the argument and not out of the
    // member being made.
    OfferRoutesState(PlayerStore& players, TimedOffers timed, TableRows offers, TableRows payBacks, TableRows dayRewards,
                     TableRows dailyEvents)
        : players(players), counters(players), timed(std::move(timed)), offers(std::move(offers)),
          payBacks(std::move(payBacks)), dayRewards(std::move(dayRewards)), dailyEvents(std::move(dailyEvents)) {}
    PlayerStore& players;
    CounterStore counters;
    TimedOffers timed;
    TableRows offers;
    TableRows payBacks;
    TableRows dayRewards;  // "timing_package_payback_reward"
    TableRows dailyEvents;
};

RouteReply limitPackages(OfferRoutesState& state, std::uint32_t user) {
    // proto_limitPackageInfo is a FlatBuffers struct and not a table, so the entries can be
    // gathered in a plain vector and written in one go. Each stored timer is sent as it is;
    // whether it has run out is not judged here.
    std::vector<proto::proto_limitPackageInfo> open;
    for (const auto& [offer, timer] : state.counters.list(user, TimedOffers::kTimers))
        open.emplace_back(static_cast<std::int32_t>(offer), static_cast<std::uint32_t>(timer));
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_readLimitPackageReply(fbb, fbb.CreateVectorOfStructs(open)));
    return route_body::reply(fbb);
}

// The trigger's two values are kept per type as the player last reported them.
RouteReply offerReported(OfferRoutesState& state, const proto::proto_updateTimingData_v1& body, std::uint32_t user) {
    // The type is the key for both values, so a new report replaces the last one of its type and
    // leaves the other types alone.
    const auto type = static_cast<std::int64_t>(body.type());
    state.counters.set(user, kReportedValue1, type, body.value1());
    state.counters.set(user, kReportedValue2, type, body.value2());
    // The result code does not say whether an offer opened; the offers themselves are read through
    // limitPackages.
    state.timed.open(user, type);
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_updateTimingDataReply(fbb, kOfferDone));
    return route_body::reply(fbb);
}

// The day a bought pay-back is on, 1 on the day of its purchase; 0 while it is not bought.
std::int64_t payBackDay(OfferRoutesState& state, std::uint32_t user, std::int64_t index) {
    // A negative stored day is raised to 0 and so reads as not bought.
    return std::max<std::int64_t>(state.counters.value(user, kPayBackDay, index), 0);
}

std::vector<std::int64_t> receivedDays(OfferRoutesState& state, std::uint32_t user, std::int64_t index) {
    std::vector<std::int64_t> days;
    // Goes through the claims of all the player's pay-backs, as they share one counter group, and
    // keeps those of the one asked for.
    for (const auto& entry : state.counters.list(user, kPayBackReceived)) {
        // Undoes the packed key: day 3 of pay-back 12 is kept as 12003, where 12003 / 1000 gives
        // 12 and 12003 % 1000 gives 3. This holds for days up to 999; day 1000 would read as day 0
        // of pay-back 13.
        if (entry.first / kDaysPerPayBack == index) days.push_back(entry.first % kDaysPerPayBack);
    }
    return days;
}

// The days a pay-back pays: its reward rows.
std::int64_t payBackDays(const OfferRoutesState& state, const rapidjson::Value& payBack) {
    const std::int64_t rewards = TableRows::integer(payBack, "pay_idx");
    std::int64_t days = 0;
    for (const rapidjson::Value& row : state.dayRewards.rows()) {
        // The rows of one pay-back share an idx, one row for each day: a "pay_idx" of 7 and five
        // rows with idx 7 make five days. Without a matching row the count is 0 and no day can be
        // claimed.
        if (row.IsObject() && TableRows::integer(row, "idx") == rewards) ++days;
    }
    return days;
}

// Lists the pay-backs of the table whether bought or not; the flag day > 0 tells the client which
// ones are bought.
RouteReply payBackList(OfferRoutesState& state, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<flatbuffers::Offset<proto::proto_payBackInfo>> list;
    for (const rapidjson::Value& row : state.payBacks.rows()) {
        if (!row.IsObject()) continue;
        const std::int64_t index = TableRows::integer(row, "idx");
        std::vector<std::uint32_t> days;
        for (const std::int64_t day : receivedDays(state, user, index)) days.push_back(static_cast<std::uint32_t>(day));
        // Written before the entry's own table is begun, because a table can only refer to a
        // vector that is already finished.
        const auto dayList = fbb.CreateVector(days);
        const auto timer = static_cast<std::int32_t>(state.counters.value(user, kPayBackTimers, index));
        const std::int64_t day = payBackDay(state, user, index);
        list.push_back(proto::Createproto_payBackInfo(fbb, static_cast<std::int32_t>(index), timer, day > 0,
                                                      static_cast<std::uint32_t>(std::min(day, kDaysPerPayBack - 1)),
                                                      dayList));
    }
    const auto payBacks = fbb.CreateVector(list);
    fbb.Finish(proto::Createproto_readRubyPayBackReply(fbb, payBacks));
    return route_body::reply(fbb);
}

// A claim needs a bought pay-back, a day from 1 to the one it is on that the pay-back pays, and no earlier
// claim of that day.
RouteReply payBackClaimed(OfferRoutesState& state, const proto::proto_rewardLimitPackagePayBack& body,
                          std::uint32_t user) {
    const rapidjson::Value* row = state.payBacks.first("idx", body.pay_back_index());
    const auto index = static_cast<std::int64_t>(body.pay_back_index());
    // Looked up only for a known pay-back, so an unknown index is reported with day 0.
    const std::int64_t day = row != nullptr ? payBackDay(state, user, index) : 0;
    const std::int64_t claimed = body.day();
    std::int32_t result = kOfferDone;
    if (row == nullptr) {
        result = kNoPayBack;
    } else if (day == 0 || claimed < 1 || claimed > day || claimed > payBackDays(state, *row)) {
        // With the pay-back on day 3 and five reward rows, days 1 to 3 pass and day 4 is refused.
        // On day 8, day 6 is refused as well, because only five days are paid. Day 0 means the
        // pay-back is not bought.
        result = kPayBackRefused;
    } else {
        // Read before the new claim is written; read afterwards, the claim would find itself and
        // look like a repeat.
        const std::vector<std::int64_t> before = receivedDays(state, user, index);
        if (std::find(before.begin(), before.end(), claimed) != before.end()) {
            result = kPayBackClaimedBefore;
        } else if (!state.counters.set(user, kPayBackReceived, index * kDaysPerPayBack + claimed, 1)) {
            // A claim the store did not take is answered as refused, so the client does not count
            // the day as received.
            result = kPayBackRefused;
        }
    }
    std::vector<std::int32_t> days;
    // Read again after the write, so a new claim is already in the list. After a refusal the list
    // shows the earlier claims, which lets the client correct its own view.
    for (const std::int64_t received : receivedDays(state, user, index)) days.push_back(static_cast<std::int32_t>(received));
    flatbuffers::FlatBufferBuilder fbb(64);
    const auto received = fbb.CreateVector(days);
    fbb.Finish(proto::Createproto_rewardLimitPackagePayBackReply(
        fbb, result, static_cast<std::uint32_t>(std::min(day, kDaysPerPayBack - 1)), received));
    return route_body::reply(fbb);
}

// Asked without a path part: the query string names the player.
Route dailyEvents(std::shared_ptr<OfferRoutesState> state) {
    return {"GET", "v0/user/event/readWeekEvent", "", [state](const RouteRequest& request) -> std::optional<RouteReply> {
                // With no path part to take the player from, the handler checks the index itself:
                // a missing or unreadable number and 0 are answered with 400.
                const std::optional<std::uint32_t> user = route_body::decimal(request.queryValue("useridx"));
                if (!user || *user == 0) return RouteReply::text(400, "the user index is not a number");
                std::vector<std::int32_t> events;
                for (const rapidjson::Value& row : state->dailyEvents.rows()) {
                    // Each row goes out by its idx alone, without a look at its other columns. The
                    // event day is sent beside the list and is the same for all events.
                    if (row.IsObject()) events.push_back(static_cast<std::int32_t>(TableRows::integer(row, "idx")));
                }
                flatbuffers::FlatBufferBuilder fbb(128);
                const auto list = fbb.CreateVector(events);
                fbb.Finish(proto::Createproto_readDailyEventReply(
                    fbb, static_cast<std::int32_t>(state->counters.value(*user, kDailyEventDay, 0)), list));
                return route_body::reply(fbb);
            }};
}

}  // namespace

bool OfferRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // One state for all handlers, so a claim or report made through one route shows in the next
    // read through another. The four tables have the same type and a swapped pair would compile:
    // the order is offers, pay-backs, rewards, events.
    auto state = std::make_shared<OfferRoutesState>(players, TimedOffers(data, players),
                                                    TableRows::load(data, "new_timing_package"),
                                                    TableRows::load(data, "timing_package_payback"),
                                                    TableRows::load(data, "timing_package_payback_reward"),
                                                    TableRows::load(data, "game_event"));
    std::vector<Route> list;
    list.push_back(player_route::playerRead("v0/limitpackagelist", [state](const RouteRequest&, std::uint32_t user) {
        // Without this check an unknown player could not be told from one who has no open offers.
        if (!state->players.hasUser(user)) return std::optional<RouteReply>(RouteReply::text(400, "no such player"));
        return std::optional<RouteReply>(limitPackages(*state, user));
    }));
    list.push_back(player_route::playerBody<proto::proto_updateTimingData_v1>(
        "v1/updateTimingData", "proto_updateTimingData_v1",
        [state](const proto::proto_updateTimingData_v1& body, std::uint32_t user) {
            return std::optional<RouteReply>(offerReported(*state, body, user));
        }));
    list.push_back(player_route::playerRead("v0/npc/shop/readLimitPackagePayBack", [state](const RouteRequest&, std::uint32_t user) {
        return std::optional<RouteReply>(payBackList(*state, user));
    }));
    list.push_back(player_route::playerBody<proto::proto_rewardLimitPackagePayBack>(
        "v0/npc/shop/rewardLimitPackagePayBack", "proto_rewardLimitPackagePayBack",
        [state](const proto::proto_rewardLimitPackagePayBack& body, std::uint32_t user) {
            return std::optional<RouteReply>(payBackClaimed(*state, body, user));
        }));
    list.push_back(dailyEvents(state));
    // Comes before the loop below, so that what it puts into the list is registered together with
    // the other routes.
    addTablePictures(list, data, state->offers, {"img_cdn"}, "the timed offers");
    for (Route& route : list) {
        // The first route that cannot be added ends the setup with false; the ones already added
        // are not taken back.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
