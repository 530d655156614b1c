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
#include "gem_purse.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;

constexpr std::int32_t kRunOk = 127;
constexpr std::int32_t kRunFailed = 74;
constexpr std::int32_t kRunNotFound = 13;
// The ruins boss survived: its HP is kept for the next attempt.
constexpr std::int32_t kBossSurvived = 104;
constexpr std::uint32_t kMostWaves = 10;
constexpr table_rewards::Columns kWaveRewardColumns{"reward_type%d", "reward_idx%d", "reward_count%d"};
constexpr table_rewards::Columns kSingleRewardColumns{"reward_type", "reward_idx", "reward_count"};

struct EventRunData {
    EventRunData(const DataFolder& data, PlayerStore& players)
        : players(players),
          events(players),
          waves(TableRows::load(data, "event_select_buff")),
          minimapRewards(TableRows::load(data, "event_minimap_reward")),
          ruins(TableRows::load(data, "event_ruins_expedition")) {}
    PlayerStore& players;
    EventStore events;
    TableRows waves;
    TableRows minimapRewards;
    TableRows ruins;
};
using RunData = std::shared_ptr<EventRunData>;

RouteReply selectBuffFinish(EventRunData& data, const proto::proto_finishSelectBuffEvent& body, std::uint32_t user) {
    const std::uint32_t waves = std::min(body.waves_cleared(), kMostWaves);
    EventStore& events = data.events;
    const std::int64_t bestWave = events.value(user, "select_buff_best_wave");
    const std::int64_t bestTime = events.value(user, "select_buff_best_time");
    if (waves > bestWave || (waves == bestWave && waves > 0 && body.time_ms() < bestTime)) {
        events.setValue(user, "select_buff_best_wave", waves);
        events.setValue(user, "select_buff_best_time", body.time_ms());
    }
    flatbuffers::FlatBufferBuilder fbb(256);
    table_rewards::Offsets rewards;
    for (const rapidjson::Value& row : data.waves.rows()) {
        const std::int64_t wave = TableRows::integer(row, "wave_idx");
        if (wave >= 1 && wave <= waves) table_rewards::payKept(fbb, data.players, user, row, 1, rewards, kWaveRewardColumns);
    }
    const auto list = fbb.CreateVector(rewards);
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
    if (const rapidjson::Value* row = data.minimapRewards.first("idx", body.tile()))
        table_rewards::payKept(fbb, data.players, user, *row, 1, rewards, kSingleRewardColumns);
    const auto list = fbb.CreateVector(rewards);
    fbb.Finish(proto::Createproto_finishMiniMapEventReply(fbb, kRunOk, list));
    return route_body::reply(fbb);
}

RouteReply ruinsFinish(EventRunData& data, const proto::proto_finishEventRuinsExpedition& body, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(64);
    const rapidjson::Value* row = data.ruins.first("idx", body.expedition());
    if (row == nullptr) {
        fbb.Finish(proto::Createproto_finishEventRuinsExpeditionReply(fbb, kRunNotFound));
        return route_body::reply(fbb);
    }
    const std::string kept = "ruins_boss_hp_" + std::to_string(body.expedition());
    const std::int64_t field = TableRows::integer(*row, "f_type");
    const bool bossField = field == 5 || field == 6;
    std::int32_t result = kRunOk;
    if (body.boss_health_left() == 0) {
        data.events.setValue(user, kept, 0);
    } else if (bossField) {
        data.events.setValue(user, kept, body.boss_health_left());
        result = kBossSurvived;
    } else {
        result = kRunFailed;
    }
    const std::uint32_t gems = GemPurse::held(data.players, user).value_or(0);
    fbb.Finish(proto::Createproto_finishEventRuinsExpeditionReply(fbb, result, gems));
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
        playerBody<proto::proto_finishEventRuinsExpedition>(
            "v0/user/event/finishEventRuinsExpedition", "proto_finishEventRuinsExpedition",
            [data](const proto::proto_finishEventRuinsExpedition& body, std::uint32_t user) -> std::optional<RouteReply> {
                return ruinsFinish(*data, body, user);
            }),
    };
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
