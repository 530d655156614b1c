/*
 * Settles the finish of two event runs. Both handlers share one EventRunData, which holds the
 * store and two reward tables loaded when the routes are added. A buff-select finish first updates
 * the stored best run, then pays the rewards of the waves reported and answers with the best as
 * stored. A minimap finish pays the rewards of one tile, or answers with a failure code and pays
 * nothing. Nothing here refers to the request after the reply is built.
 */
#include "event_run_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "event_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;

constexpr std::int32_t kRunOk = 127;
constexpr std::int32_t kRunFailed = 74;
// Upper bound on the wave count a client may report: a claim of 25 waves is treated as 10, both
// for the best run and for the rewards.
constexpr std::uint32_t kMostWaves = 10;
constexpr table_rewards::Columns kWaveRewardColumns{"reward_type%d", "reward_idx%d", "reward_count%d"};
constexpr table_rewards::Columns kSingleRewardColumns{"reward_type", "reward_idx", "reward_count"};

// Lives in a shared pointer captured by both route handlers, so it lasts as long as either of
// them. The tables are read once here, not per request.
struct EventRunData {
    EventRunData(const DataFolder& data, PlayerStore& players)
        : players(players),
          events(players),
          waves(TableRows::load(data, "event_select_buff")),
          minimapRewards(TableRows::load(data, "event_minimap_reward")) {}
    PlayerStore& players;
    EventStore events;
    TableRows waves;
    TableRows minimapRewards;
};
using RunData = std::shared_ptr<EventRunData>;

// More waves win whatever the time; equal waves need a shorter time. With a best of 7 waves in
// 90000 ms, 7 in 80000 or 8 in 120000 replaces it, while 6 in 10000 does not.
RouteReply selectBuffFinish(EventRunData& data, const proto::proto_finishSelectBuffEvent& body, std::uint32_t user) {
    const std::uint32_t waves = std::min(body.waves_cleared(), kMostWaves);
    EventStore& events = data.events;
    const std::int64_t bestWave = events.value(user, "select_buff_best_wave");
    const std::int64_t bestTime = events.value(user, "select_buff_best_time");
    // Unset numbers read as 0, so a first run of 0 waves ties with the best; the test for waves
    // above 0 keeps it from being stored.
    if (waves > bestWave || (waves == bestWave && waves > 0 && body.time_ms() < bestTime)) {
        events.setValue(user, "select_buff_best_wave", waves);
        events.setValue(user, "select_buff_best_time", body.time_ms());
    }
    flatbuffers::FlatBufferBuilder fbb(256);
    table_rewards::Offsets rewards;
    for (const rapidjson::Value& row : data.waves.rows()) {
        const std::int64_t wave = TableRows::integer(row, "wave_idx");
        // Rewards follow the waves of this run, not the best: 3 waves pay the rows with wave_idx
        // 1, 2 and 3.
        if (wave >= 1 && wave <= waves) table_rewards::payKept(fbb, data.players, user, row, 1, rewards, kWaveRewardColumns);
    }
    const auto list = fbb.CreateVector(rewards);
    // The best is read back after the update, so a weaker run is answered with the older, better
    // numbers.
    fbb.Finish(proto::Createproto_finishSelectBuffEventReply(
        fbb, kRunOk, static_cast<std::uint32_t>(events.value(user, "select_buff_best_wave")),
        static_cast<std::uint32_t>(events.value(user, "select_buff_best_time")), list));
    return route_body::reply(fbb);
}

RouteReply minimapFinish(EventRunData& data, const proto::proto_finishMiniMapEvent& body, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(128);
    if (body.success() == 0) {
        fbb.Finish(proto::Createproto_finishMiniMapEventReply(fbb, kRunFailed));
        return route_body::reply(fbb);
    }
    table_rewards::Offsets rewards;
    // A tile without a row is still a success, with an empty reward list.
    if (const rapidjson::Value* row = data.minimapRewards.first("idx", body.tile()))
        table_rewards::payKept(fbb, data.players, user, *row, 1, rewards, kSingleRewardColumns);
    const auto list = fbb.CreateVector(rewards);
    fbb.Finish(proto::Createproto_finishMiniMapEventReply(fbb, kRunOk, list));
    return route_body::reply(fbb);
}

}  // namespace

bool EventRunRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players, std::string& error) {
    auto data = std::make_shared<EventRunData>(folder, players);
    Route all[] = {
        playerBody<proto::proto_finishSelectBuffEvent>(
            "v0/user/event/finishSelectBuffEvent", "proto_finishSelectBuffEvent",
            [data](const proto::proto_finishSelectBuffEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                return selectBuffFinish(*data, body, user);
            }),
        playerBody<proto::proto_finishMiniMapEvent>(
            "v0/user/event/finishMiniMapEvent", "proto_finishMiniMapEvent",
            [data](const proto::proto_finishMiniMapEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                return minimapFinish(*data, body, user);
            }),
    };
    // Stops at the first route refused, with the reason in error; a route added before it stays in
    // the table.
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
