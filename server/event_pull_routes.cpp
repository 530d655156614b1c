/*
 * Runs a coin-paid draw with a mileage count and milestone rewards. The read lists the day's pool
 * and the player's progress; a draw checks the coins, spends them, picks rows by weight, pays them
 * and raises the mileage; a claim compares that mileage with the next milestone row. The three
 * handlers share one data object, whose random engine is locked for each pick. Progress lives in
 * the event store under two names, one for the mileage and one for the milestones taken.
 */
#include "event_pull_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "collection_store.h"
#include "event_reward_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "weighted_draw.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

constexpr std::int32_t kPullOk = 127;
constexpr std::int32_t kPullNoCoins = 6;
constexpr std::int32_t kPullMileageNotReached = 10;
constexpr std::int32_t kPullMileageAllTaken = 20;
// The summon type that asks for ten draws; other values give one draw.
constexpr int kTenPulls = 1;
constexpr std::uint32_t kPullSeed = 20;
// Pool rows and milestone rows name their reward type, index and count alike, so one column set
// pays both.
constexpr table_rewards::Columns kPickColumns{"i_type", "i_idx", "i_count"};

struct PullData {
    PullData(PlayerStore& players, const DataFolder& folder, ServerClock clock)
        : players(&players), items(players), events(players), clock(std::move(clock)),
          pool(TableRows::load(folder, "event_daliy_pick_probability")),
          milestones(TableRows::load(folder, "event_daliy_pick_reward")),
          coin(static_cast<std::int32_t>(TableRows::load(folder, "setting").setting("coin_gacha_item", 0))),
          price(TableRows::load(folder, "setting").setting("2years_gacha_count", 0)),
          engine(std::make_shared<weighted_draw::LockedEngine>(kPullSeed)) {}
    PlayerStore* players;
    CollectionStore items;
    EventStore events;
    ServerClock clock;
    TableRows pool;
    TableRows milestones;
    std::int32_t coin;
    std::int64_t price;
    // Shared by the requests of all players, so it is used only with its mutex held.
    std::shared_ptr<weighted_draw::LockedEngine> engine;

    // The pointers lead into pool, so they are good only while pool stays in place and unchanged.
    // Table order is kept, which lets pullDraws match weights to rows by position.
    std::vector<const rapidjson::Value*> today() const {
        std::vector<const rapidjson::Value*> rows;
        for (const rapidjson::Value& row : pool.rows())
            if (TableRows::integer(row, "day") == EventPullRoutes::kPullDay) rows.push_back(&row);
        return rows;
    }
};

RouteReply pullRead(PullData& data, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<flatbuffers::Offset<proto::proto_dailyPickFeatured>> featured;
    for (const rapidjson::Value* row : data.today()) {
        featured.push_back(proto::Createproto_dailyPickFeatured(
            fbb, static_cast<std::int32_t>(TableRows::integer(*row, "i_type")),
            static_cast<std::int32_t>(TableRows::integer(*row, "i_idx")),
            static_cast<std::int32_t>(TableRows::integer(*row, "i_max"))));
    }
    const auto left = static_cast<std::uint32_t>(server_clock::secondsToNextDay(data.clock()));
    // The taken count goes out in 16 bits; the clamp sends 70000 as 65535, where a bare cast would
    // send 4464.
    fbb.Finish(proto::Createproto_readDaliyPickEventReplyDirect(
        fbb, EventPullRoutes::kPullDay, left, &featured,
        static_cast<std::int32_t>(data.events.value(user, "pull_mileage")),
        static_cast<std::uint16_t>(std::clamp<std::int64_t>(data.events.value(user, "pull_milestones_taken"), 0, UINT16_MAX))));
    return route_body::reply(fbb);
}

RouteReply pullDraws(PullData& data, std::uint32_t user, std::uint8_t type) {
    // With a price of 3, ten draws cost 30 coins and one draw costs 3.
    const int draws = type == kTenPulls ? 10 : 1;
    const std::int64_t cost = data.price * draws;
    const std::int64_t held = data.items.itemCount(user, data.coin);
    flatbuffers::FlatBufferBuilder fbb(512);
    const std::vector<const rapidjson::Value*> rows = data.today();
    // A price of 0 would make the cost 0 and let everyone pass the coin test, and an empty pool
    // has no row to pay. Both get the same answer as too few coins, before anything is spent.
    if (data.price <= 0 || rows.empty() || held < cost) {
        fbb.Finish(proto::Createproto_summonDaliyPickEventReply(fbb, kPullNoCoins));
        return route_body::reply(fbb);
    }
    // Coins go before rewards are paid, so a failed write ends the request with nothing given out.
    if (!data.items.setItemCount(user, data.coin, held - cost)) return RouteReply::text(500, "the coins were not spent");
    // Weight i belongs to rows[i]. The list is not changed between draws, so one row can come up
    // several times in ten.
    std::vector<double> weights;
    for (const rapidjson::Value* row : rows) weights.push_back(TableRows::number(*row, "i_per"));
    table_rewards::Offsets paid;
    for (int i = 0; i < draws; ++i) {
        std::size_t drawn = 0;
        {
            // Picking a number changes the engine, so two requests must not do it at once. The
            // inner block ends the lock before the payment, which does not need it.
            const std::lock_guard<std::mutex> lock(data.engine->mutex);
            drawn = weighted_draw::index(weights, data.engine->engine);
        }
        // The payment goes into the player store and is also collected in paid for the reply,
        // using the same builder that finishes it.
        table_rewards::payKept(fbb, *data.players, user, *rows[drawn], 1, paid, kPickColumns);
    }
    data.events.setValue(user, "pull_mileage", data.events.value(user, "pull_mileage") + draws);
    fbb.Finish(proto::Createproto_summonDaliyPickEventReplyDirect(fbb, kPullOk, &paid));
    return route_body::reply(fbb);
}

// The next milestone in table order, once the mileage reaches its count.
RouteReply pullMilestone(PullData& data, std::uint32_t user) {
    // The number taken is also the index of the next row: after two claims, index 2 is the third
    // milestone.
    const std::int64_t taken = data.events.value(user, "pull_milestones_taken");
    const auto all = data.milestones.rows();
    flatbuffers::FlatBufferBuilder fbb(256);
    // Must come before the row is fetched, since with every milestone taken the index is past the
    // end. An empty table ends here too.
    if (taken >= static_cast<std::int64_t>(all.Size())) {
        fbb.Finish(proto::Createproto_rewardDaliyPickEventReply(fbb, kPullMileageAllTaken));
        return route_body::reply(fbb);
    }
    const rapidjson::Value& next = all[static_cast<rapidjson::SizeType>(taken)];
    // The mileage is a running total that claims do not lower: with counts 10 and 30, a mileage of
    // 30 allows both, one request each.
    if (data.events.value(user, "pull_mileage") < TableRows::integer(next, "count")) {
        fbb.Finish(proto::Createproto_rewardDaliyPickEventReply(fbb, kPullMileageNotReached));
        return route_body::reply(fbb);
    }
    // Counted as taken before it is paid, so a request that stops in between cannot lead to a
    // second payment of this milestone.
    data.events.setValue(user, "pull_milestones_taken", taken + 1);
    table_rewards::Offsets paid;
    table_rewards::payKept(fbb, *data.players, user, next, 1, paid, kPickColumns);
    fbb.Finish(proto::Createproto_rewardDaliyPickEventReplyDirect(fbb, kPullOk, &paid));
    return route_body::reply(fbb);
}

}  // namespace

bool EventPullRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players, const ServerClock& clock,
                          std::string& error) {
    auto data = std::make_shared<PullData>(players, folder, clock);
    std::vector<Route> all{
        playerRead("v1/user/event/readDaliyPickEvent",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return pullRead(*data, user);
                   }),
        playerBody<proto::proto_summonDaliyPickEvent>(
            "v0/user/event/summonDaliyPickEvent", "proto_summonDaliyPickEvent",
            [data](const proto::proto_summonDaliyPickEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                return pullDraws(*data, user, body.summon_type());
            }),
        playerRead("v0/user/event/rewardDaliyPickEvent",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return pullMilestone(*data, user);
                   }),
    };
    // The first route that cannot be added ends the loop with false; those added before it are not
    // taken back here.
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
