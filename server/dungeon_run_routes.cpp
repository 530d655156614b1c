#include "dungeon_run_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "counter_store.h"
#include "lab_routes.h"
#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "gem_purse.h"
#include "player_route.h"
#include "reward_generated.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kRunRecorded = 127;
constexpr std::int32_t kTowerFailed = 74;
constexpr const char* kTowerKind = "dungeon_tower";
constexpr std::int64_t kTowerFloorKey = 0;
constexpr std::int64_t kTowerLevelKey = 1;
constexpr std::int64_t kTowerFreeKey = 2;
constexpr std::int64_t kTowerPaidKey = 3;
constexpr std::int64_t kTowerFirstFloor = 1;
constexpr std::int64_t kTowerFirstLevel = 1;
constexpr const char* kLabStageKind = LabRoutes::kBestStageKind;
constexpr const char* kLabTimeKind = LabRoutes::kBestTimeKind;
constexpr table_rewards::Columns kTowerRewardColumns{"reward_type%d", "reward_idx%d", "reward_value%d"};
constexpr int kTowerRewardSlots = 3;

struct DungeonRunState {
    DungeonRunState(PlayerStore& players, TableRows stages) : counters(players), stages(std::move(stages)) {}
    CounterStore counters;
    TableRows stages;
};

// The floor's row of the tower stage table, or null.
const rapidjson::Value* towerStageRow(const TableRows& stages, std::int64_t level, std::int64_t floor) {
    for (const rapidjson::Value& row : stages.rows()) {
        if (TableRows::integer(row, "level") == level && TableRows::integer(row, "order") == floor) return &row;
    }
    return nullptr;
}

RouteReply towerRead(DungeonRunState& state, PlayerStore& players, std::uint32_t user) {
    CounterStore& counters = state.counters;
    const auto level = static_cast<std::uint32_t>(counters.value(user, kTowerKind, kTowerLevelKey, kTowerFirstLevel));
    const auto floor = static_cast<std::uint32_t>(counters.value(user, kTowerKind, kTowerFloorKey, kTowerFirstFloor));
    const auto freeCount = static_cast<std::uint32_t>(counters.value(user, kTowerKind, kTowerFreeKey));
    const auto paidCount = static_cast<std::uint32_t>(counters.value(user, kTowerKind, kTowerPaidKey));
    (void)players;
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_readDungeonTowerReply(fbb, level, level, floor, 0, 0, 0, freeCount, paidCount));
    return route_body::reply(fbb);
}

RouteReply towerClear(DungeonRunState& state, PlayerStore& players, const proto::proto_clearDungeonTower_v1& body,
                      std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(256);
    if (!body.success()) {
        fbb.Finish(proto::Createproto_clearDungeonTower_v1Reply(fbb, kTowerFailed));
        return route_body::reply(fbb);
    }
    CounterStore& counters = state.counters;
    const std::int64_t floor = body.floor();
    table_rewards::Offsets rewards;
    if (const rapidjson::Value* row = towerStageRow(state.stages, body.tower_level(), floor))
        table_rewards::payKept(fbb, players, user, *row, kTowerRewardSlots, rewards, kTowerRewardColumns);
    counters.set(user, kTowerKind, kTowerLevelKey, body.tower_level());
    counters.set(user, kTowerKind, kTowerFloorKey, floor + 1);
    const std::uint32_t gems = GemPurse::held(players, user).value_or(0);
    const auto list = fbb.CreateVector(rewards);
    fbb.Finish(proto::Createproto_clearDungeonTower_v1Reply(
        fbb, kRunRecorded, gems, counters.number(user, kTowerKind, kTowerFreeKey),
        counters.number(user, kTowerKind, kTowerPaidKey), list));
    return route_body::reply(fbb);
}

// A run is better with a higher stage, or the same stage in less time.
RouteReply labFinish(DungeonRunState& state, const proto::proto_finishUserDungeonLab& body, std::uint32_t user) {
    CounterStore& counters = state.counters;
    const std::int64_t boss = body.boss_number();
    const std::optional<std::int64_t> bestStage = counters.find(user, kLabStageKind, boss);
    const std::int64_t bestTime = counters.value(user, kLabTimeKind, boss);
    const std::int64_t stage = body.stage();
    const std::int64_t time = body.time_ms();
    if (!bestStage || stage > *bestStage || (stage == *bestStage && time < bestTime)) {
        counters.set(user, kLabStageKind, boss, stage);
        counters.set(user, kLabTimeKind, boss, time);
    }
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_finishUserDungeonLabReply(
        fbb, kRunRecorded, counters.number(user, kLabStageKind, boss),
        static_cast<std::uint32_t>(counters.value(user, kLabTimeKind, boss))));
    return route_body::reply(fbb);
}

}  // namespace

bool DungeonRunRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    auto state = std::make_shared<DungeonRunState>(players, TableRows::load(data, "dungeon_tower_stage"));
    PlayerStore* store = &players;
    return routes.add(player_route::playerRead("v1/user/dungeonTower",
                                               [state, store](const RouteRequest&, std::uint32_t user) {
                                                   return std::optional<RouteReply>(towerRead(*state, *store, user));
                                               }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_clearDungeonTower_v1>(
                          "v1/user/dungeonTower/clear", "proto_clearDungeonTower_v1",
                          [state, store](const proto::proto_clearDungeonTower_v1& body, std::uint32_t user) {
                              return std::optional<RouteReply>(towerClear(*state, *store, body, user));
                          }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_finishUserDungeonLab>(
                          "v1/user/dungeon/lab/finishUserDungeonLab", "proto_finishUserDungeonLab",
                          [state](const proto::proto_finishUserDungeonLab& body, std::uint32_t user) {
                              return std::optional<RouteReply>(labFinish(*state, body, user));
                          }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_finishUserDungeonLab>(
                          "v0/user/dungeon/lab/finish/testmode", "proto_finishUserDungeonLab",
                          [](const proto::proto_finishUserDungeonLab&, std::uint32_t) {
                              flatbuffers::FlatBufferBuilder fbb(32);
                              fbb.Finish(proto::Createproto_finishUserDungeonLabTestModeReply(fbb, kRunRecorded));
                              return std::optional<RouteReply>(route_body::reply(fbb));
                          }),
                      error);
}
