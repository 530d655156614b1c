/*
 * A draw turns counted adverts into the page's reward, a claim pays the page's big reward, and a
 * read reports both without changing anything. Progress is kept in the event store as per-user
 * values and marks. The handlers check their conditions first, store the new state next and build
 * the reply last, because the reply reads the counters back from the store. Refusals use the same
 * reply with no row to pay. The advert count is one pool shared by the three pages, raised by
 * countAdvert and spent by the draws.
 */
#include "event_ads_draw_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "event_dungeons_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerRead;

constexpr std::int32_t kAdsDrawOk = 127;
// Too few counted adverts for a draw, or a big reward not reached or taken before.
constexpr std::int32_t kAdsDrawShort = 6;
constexpr std::int32_t kAdsDrawPageNotOpen = 13;
constexpr std::int32_t kAdsDrawPageFull = 45;
constexpr std::uint32_t kAdsDrawPages = 3;
// A page's big reward sits in the same table at 100 times the page: page 2 draws from row 2 and
// claims row 200.
constexpr std::int64_t kAdsDrawBigRow = 100;
constexpr const char* kAdsDrawCounted = "ads_draw_count";
constexpr const char* kAdsDrawClaimed = "ads_draw_claimed";
constexpr table_rewards::Columns kAdsDrawColumns{"reward_type", "reward_idx", "reward_count"};

// Built once and shared by the three routes, so the table and settings stay as they were at
// registration. With 10 adverts per draw and 30 draws per page, filling one page takes 300
// adverts.
struct AdsDrawData {
    AdsDrawData(const DataFolder& data, PlayerStore& players)
        : players(players),
          events(players),
          rewards(TableRows::load(data, "event_ads_draw_reward")),
          advertsPerDraw(TableRows::load(data, "setting").setting("event_ads_draw_reward_count", 10)),
          drawsPerPage(TableRows::load(data, "setting").setting("event_ads_draw_reward_maximum", 30)) {}
    PlayerStore& players;
    EventStore events;
    TableRows rewards;
    std::int64_t advertsPerDraw = 0;
    std::int64_t drawsPerPage = 0;
};
using AdsDrawShared = std::shared_ptr<AdsDrawData>;

// Part of the stored data: page 2 counts under "ads_draw_page_2", and another spelling would start
// each player's count from zero.
std::string adsDrawPageKey(std::uint32_t page) { return "ads_draw_page_" + std::to_string(page); }

// Callers must store their changes before this call, since the counters are read here. A null paid
// row pays nothing and yields an empty list.
RouteReply adsDrawReply(std::int32_t result, AdsDrawData& data, std::uint32_t user, std::uint32_t page,
                     const rapidjson::Value* paid) {
    flatbuffers::FlatBufferBuilder fbb(128);
    table_rewards::Offsets rewards;
    if (paid != nullptr) table_rewards::payKept(fbb, data.players, user, *paid, 1, rewards, kAdsDrawColumns);
    const auto list = fbb.CreateVector(rewards);
    fbb.Finish(proto::Createproto_adsDrawRewardReply(
        fbb, result, static_cast<std::uint32_t>(data.events.value(user, kAdsDrawCounted)),
        static_cast<std::int32_t>(data.events.value(user, adsDrawPageKey(page))), list));
    return route_body::reply(fbb);
}

// The page of the path, 1..3.
std::optional<std::uint32_t> adsDrawPage(const RouteRequest& request) {
    // The page is the second path parameter, hence the 2 given when the draw and claim routes are
    // built.
    const std::optional<std::uint32_t> page = route_body::decimal(request.parameters[1]);
    if (!page || *page == 0 || *page > kAdsDrawPages) return std::nullopt;
    return page;
}

// Pages are independent: none has to be filled before another is drawn from.
RouteReply adsDraw(AdsDrawData& data, std::uint32_t user, std::uint32_t page) {
    const rapidjson::Value* row = data.rewards.first("idx", page);
    if (row == nullptr) return adsDrawReply(kAdsDrawPageNotOpen, data, user, page, nullptr);
    const std::int64_t made = data.events.value(user, adsDrawPageKey(page));
    if (made >= data.drawsPerPage) return adsDrawReply(kAdsDrawPageFull, data, user, page, nullptr);
    const std::int64_t counted = data.events.value(user, kAdsDrawCounted);
    // An advert setting of zero or less refuses the draw; otherwise zero would make draws free and
    // a negative value would raise the count.
    if (data.advertsPerDraw <= 0 || counted < data.advertsPerDraw) return adsDrawReply(kAdsDrawShort, data, user, page, nullptr);
    // The rest carries over: 23 counted adverts at 10 per draw leave 13.
    data.events.setValue(user, kAdsDrawCounted, counted - data.advertsPerDraw);
    data.events.setValue(user, adsDrawPageKey(page), made + 1);
    return adsDrawReply(kAdsDrawOk, data, user, page, row);
}

RouteReply adsDrawClaim(AdsDrawData& data, std::uint32_t user, std::uint32_t page) {
    const rapidjson::Value* row = data.rewards.first("idx", kAdsDrawBigRow * page);
    // The claim also needs the page's ordinary row, so a page closed to draws is closed to claims.
    if (row == nullptr || data.rewards.first("idx", page) == nullptr) return adsDrawReply(kAdsDrawPageNotOpen, data, user, page, nullptr);
    // The read route looks up the same kind with {page, 0, 0}; both must keep this shape or a
    // claimed page would show as unclaimed.
    const EventStore::Mark taken{page, 0, 0};
    if (data.events.value(user, adsDrawPageKey(page)) < data.drawsPerPage || data.events.hasMark(user, kAdsDrawClaimed, taken))
        return adsDrawReply(kAdsDrawShort, data, user, page, nullptr);
    data.events.addMark(user, kAdsDrawClaimed, taken);
    return adsDrawReply(kAdsDrawOk, data, user, page, row);
}

}  // namespace

// Takes the bare event store, so a caller needs none of the state built for the routes. There is
// no upper limit here.
void EventAdsDrawRoutes::countAdvert(EventStore& events, std::uint32_t user) {
    events.setValue(user, kAdsDrawCounted, events.value(user, kAdsDrawCounted) + 1);
}

bool EventAdsDrawRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players, std::string& error) {
    // Each handler holds a share of this state, which keeps it alive after add returns.
    auto data = std::make_shared<AdsDrawData>(folder, players);
    Route all[] = {
        playerRead("v1/user/event/readAdsDrawEvent",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       EventStore& events = data->events;
                       const auto draws = [&](std::uint32_t page) {
                           return static_cast<std::int32_t>(events.value(user, adsDrawPageKey(page)));
                       };
                       const auto claimed = [&](std::uint32_t page) { return events.hasMark(user, kAdsDrawClaimed, {page, 0, 0}); };
                       flatbuffers::FlatBufferBuilder fbb(64);
                       fbb.Finish(proto::Createproto_readAdsDrawEventReply(
                           fbb, kAdsDrawOk, static_cast<std::uint32_t>(events.value(user, kAdsDrawCounted)), draws(1),
                           draws(2), draws(3), claimed(1), claimed(2), claimed(3)));
                       return route_body::reply(fbb);
                   }),
        playerRead(
            "v1/user/event/rewardAdsDrawEvent",
            [data](const RouteRequest& request, std::uint32_t user) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> page = adsDrawPage(request);
                if (!page) return RouteReply::text(400, "no such page");
                return adsDraw(*data, user, *page);
            },
            2),
        playerRead(
            "v1/user/event/completAdsDrawEvent",
            [data](const RouteRequest& request, std::uint32_t user) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> page = adsDrawPage(request);
                if (!page) return RouteReply::text(400, "no such page");
                return adsDrawClaim(*data, user, *page);
            },
            2),
    };
    // Stops at the first route the table refuses, leaving the ones added before it in place.
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
