/*
 * Keeps the progress of tower and lab runs in per-player counters and answers their routes.
 * Choosing a tower level sets its floor to 1, each accepted clear pays the floor's rewards and
 * moves the stored floor up by one, and the daily reward opens once that floor stands one past the
 * top. Lab runs keep the best stage and its time for each boss. The handlers share one
 * DungeonRunState, which holds the counters, the tower tables and the clear prices. Requests that
 * do not fit the stored position are refused with a code and change nothing.
 */
#include "dungeon_run_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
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
// These numbers, here and further down, are the keys under which tower values are stored for a
// player. Renumbering one would make saved progress read as something else.
constexpr std::int64_t kTowerFloorKey = 0;
constexpr std::int64_t kTowerLevelKey = 1;
constexpr std::int64_t kTowerFreeKey = 2;
constexpr std::int64_t kTowerPaidKey = 3;
// Taken from LabRoutes so that both places use the same counters; a separate literal here could
// drift apart from it.
constexpr const char* kLabStageKind = LabRoutes::kBestStageKind;
constexpr const char* kLabTimeKind = LabRoutes::kBestTimeKind;
constexpr std::int64_t kTowerMaxLevelKey = 4;
constexpr std::int64_t kTowerFreeClearKey = 5;
constexpr std::int64_t kTowerPaidClearKey = 6;
constexpr std::int64_t kTowerDamageKey = 7;
// A new player may choose level 1 and has chosen none.
constexpr std::int64_t kTowerFirstMaxLevel = 1;
// The same number as kTowerFailed, but sent in the reply to a level choice, so the two can be
// changed apart.
constexpr std::int32_t kTowerLevelAboveMax = 74;
constexpr std::int32_t kTowerTooFewGems = 2;
constexpr std::int32_t kTowerNoClearLeft = 10;
constexpr std::int32_t kTowerLevelNotFinished = 11;
// A clear of a level or floor other than the one the player stands on: the game reads the tower again.
constexpr std::int32_t kTowerNotThisFloor = 10;
constexpr table_rewards::Columns kTowerRewardColumns{"reward_type%d", "reward_idx%d", "reward_value%d"};
constexpr int kTowerRewardSlots = 3;

// The daily clear reward's prices, from the settings.
struct TowerClearRule {
    std::int64_t freeClears = 0;
    std::int64_t gemClears = 0;
    double firstGems = 0.0;
    double gemStep = 0.0;
};

// What the handlers share. They hold it through a shared_ptr, so it lives as long as a route that
// uses it, while the player store behind the counters has to be kept alive by the caller.
struct DungeonRunState {
    DungeonRunState(PlayerStore& players, TableRows stages, TableRows levels, TowerClearRule rule)
        : counters(players), stages(std::move(stages)), levels(std::move(levels)), rule(rule) {}
    CounterStore counters;
    TableRows stages;
    TableRows levels;
    TowerClearRule rule;
};

// The floor's row of the tower stage table, or null.
const rapidjson::Value* towerStageRow(const TableRows& stages, std::int64_t level, std::int64_t floor) {
    // The first row matching both level and order wins; a second row for the same floor would be
    // ignored.
    for (const rapidjson::Value& row : stages.rows()) {
        if (TableRows::integer(row, "level") == level && TableRows::integer(row, "order") == floor) return &row;
    }
    return nullptr;
}

RouteReply towerRead(DungeonRunState& state, std::uint32_t user) {
    CounterStore& counters = state.counters;
    // Reads one tower counter for the reply; the fallback is used when the player has no stored
    // value.
    const auto field = [&](std::int64_t key, std::int64_t fallback = 0) {
        return static_cast<std::uint32_t>(counters.value(user, kTowerKind, key, fallback));
    };
    flatbuffers::FlatBufferBuilder fbb(64);
    // Only the highest level has a fallback other than 0, so a new player is told highest level 1,
    // chosen level 0 and floor 0. The arguments follow the order of the message's fields, which
    // differs from the order of the keys.
    fbb.Finish(proto::Createproto_readDungeonTowerReply(
        fbb, field(kTowerMaxLevelKey, kTowerFirstMaxLevel), field(kTowerLevelKey), field(kTowerFloorKey),
        field(kTowerFreeClearKey), field(kTowerPaidClearKey), field(kTowerDamageKey), field(kTowerFreeKey),
        field(kTowerPaidKey)));
    return route_body::reply(fbb);
}

// A level the player may choose starts at its floor 1.
RouteReply towerSelectLevel(DungeonRunState& state, const proto::proto_selectDungeonTowerLevel& body,
                            std::uint32_t user) {
    CounterStore& counters = state.counters;
    const std::int64_t level = body.level();
    flatbuffers::FlatBufferBuilder fbb(32);
    // Checked before a counter is written, so a refused choice leaves the player's current level
    // and floor alone.
    if (level < 1 || level > counters.value(user, kTowerKind, kTowerMaxLevelKey, kTowerFirstMaxLevel)) {
        fbb.Finish(proto::Createproto_selectDungeonTowerLevelReply(fbb, kTowerLevelAboveMax));
        return route_body::reply(fbb);
    }
    // The three values belong together: a new level with the old floor would let a player go on in
    // the middle of it. Choosing the current level again restarts it too, so level 3 at floor 8
    // goes back to floor 1 with damage 0. The daily clear counts stay as they are.
    counters.set(user, kTowerKind, kTowerLevelKey, level);
    counters.set(user, kTowerKind, kTowerFloorKey, 1);
    counters.set(user, kTowerKind, kTowerDamageKey, 0);
    fbb.Finish(proto::Createproto_selectDungeonTowerLevelReply(fbb, kRunRecorded, static_cast<std::int32_t>(level), 1));
    return route_body::reply(fbb);
}

// The top floor of a level: its highest boss floor.
std::int64_t towerTopFloor(const TableRows& stages, std::int64_t level) {
    // Rows of type 2 are the boss floors. With bosses on floors 10, 20 and 30 the answer is 30; a
    // level without such a row gives 0, which towerDailyReward refuses.
    std::int64_t top = 0;
    for (const rapidjson::Value& row : stages.rows()) {
        if (TableRows::integer(row, "level") == level && TableRows::integer(row, "type") == 2)
            top = std::max(top, TableRows::integer(row, "order"));
    }
    return top;
}

// The finished level's reward once a day: free up to the free count, then on a spent tower
// ticket, then for gems up to the gem count.
RouteReply towerDailyReward(DungeonRunState& state, PlayerStore& players, const proto::proto_dungeonTowerDailyReward& body,
                            std::uint32_t user) {
    CounterStore& counters = state.counters;
    flatbuffers::FlatBufferBuilder fbb(256);
    // Finishes the shared builder, so it may only be called while nothing else has been put into
    // it, and its result must be returned at once.
    const auto refuse = [&](std::int32_t result) {
        fbb.Finish(proto::Createproto_dungeonTowerDailyRewardReply(fbb, result));
        return route_body::reply(fbb);
    };
    // towerClear stores the floor after the one just cleared, so a level whose top is 30 is
    // finished when the stored floor is 31. The body must also name the level stored for the
    // player, so a reward cannot be taken for another one.
    const std::int64_t level = counters.value(user, kTowerKind, kTowerLevelKey);
    const std::int64_t top = towerTopFloor(state.stages, level);
    if (level == 0 || body.level() != level || top == 0 ||
        counters.value(user, kTowerKind, kTowerFloorKey) != top + 1)
        return refuse(kTowerLevelNotFinished);
    const TowerClearRule& rule = state.rule;
    const std::int64_t freeClears = counters.value(user, kTowerKind, kTowerFreeClearKey);
    const std::int64_t paidClears = counters.value(user, kTowerKind, kTowerPaidClearKey);
    // Exactly one source pays for a reward, tried from cheapest to dearest. With 1 free clear, 1
    // ticket and 2 gem clears, the first reward is free, the second takes the ticket, the third
    // and fourth cost gems and the fifth is refused with 10.
    if (freeClears < rule.freeClears) {
        counters.set(user, kTowerKind, kTowerFreeClearKey, freeClears + 1);
    } else if (counters.value(user, kTowerTicketKind, 0) > 0) {
        // A ticket leaves both clear counts alone, so it does not raise the price of a later gem
        // clear.
        counters.add(user, kTowerTicketKind, 0, -1);
    } else if (paidClears < rule.gemClears) {
        // The cast drops the fraction: a first price of 100 and a step of 50.5 give 100, then 150
        // for the second gem clear.
        const auto price = static_cast<std::uint32_t>(rule.firstGems + rule.gemStep * static_cast<double>(paidClears));
        // The purse is charged before the count goes up, so a player short of gems does not lose
        // one of the gem clears.
        if (!GemPurse::charge(players, user, price)) return refuse(kTowerTooFewGems);
        counters.set(user, kTowerKind, kTowerPaidClearKey, paidClears + 1);
    } else {
        return refuse(kTowerNoClearLeft);
    }
    table_rewards::Offsets rewards;
    // Only the first row of the level pays. If the table has none, the list stays empty and the
    // clear is used up all the same.
    for (const rapidjson::Value& row : state.levels.rows()) {
        if (TableRows::integer(row, "level") != level) continue;
        table_rewards::payKept(fbb, players, user, row, kTowerRewardSlots, rewards, kTowerRewardColumns);
        break;
    }
    // Read last, so the balance includes both the price paid and whatever the rewards added.
    const std::uint32_t gems = GemPurse::held(players, user).value_or(0);
    const auto list = fbb.CreateVector(rewards);
    // The counts are read again because the branch above may have raised one of them.
    fbb.Finish(proto::Createproto_dungeonTowerDailyRewardReply(
        fbb, kRunRecorded, gems, static_cast<std::uint32_t>(counters.value(user, kTowerKind, kTowerFreeClearKey)),
        static_cast<std::uint32_t>(counters.value(user, kTowerKind, kTowerPaidClearKey)), list));
    return route_body::reply(fbb);
}

// Accepts a won run only for the exact level and floor the player stands on, pays that floor's
// rewards and moves the player up by one.
RouteReply towerClear(DungeonRunState& state, PlayerStore& players, const proto::proto_clearDungeonTower_v1& body,
                      std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(256);
    // A lost run is answered before the store is read; the player stays on the same floor and may
    // try again.
    if (!body.success()) {
        fbb.Finish(proto::Createproto_clearDungeonTower_v1Reply(fbb, kTowerFailed));
        return route_body::reply(fbb);
    }
    CounterStore& counters = state.counters;
    const std::int64_t floor = body.floor();
    const std::int64_t level = counters.value(user, kTowerKind, kTowerLevelKey);
    const rapidjson::Value* row = towerStageRow(state.stages, level, floor);
    // A request sent twice pays once: after floor 5 is cleared the stored floor is 6, so a second
    // clear of 5 is refused. The row test covers a stored floor that the stage table does not
    // have, such as the one past a level's last row.
    if (level == 0 || body.tower_level() != level || floor != counters.value(user, kTowerKind, kTowerFloorKey) ||
        row == nullptr) {
        fbb.Finish(proto::Createproto_clearDungeonTower_v1Reply(fbb, kTowerNotThisFloor));
        return route_body::reply(fbb);
    }
    table_rewards::Offsets rewards;
    // The rewards are created in fbb here, ahead of the vector and the reply table that refer to
    // them.
    table_rewards::payKept(fbb, players, user, *row, kTowerRewardSlots, rewards, kTowerRewardColumns);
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
    // find is used instead of value because a missing best must differ from a best of stage 0: the
    // first run against a boss is recorded whatever its stage.
    const std::optional<std::int64_t> bestStage = counters.find(user, kLabStageKind, boss);
    const std::int64_t bestTime = counters.value(user, kLabTimeKind, boss);
    const std::int64_t stage = body.stage();
    const std::int64_t time = body.time_ms();
    // With a best of stage 5 in 60000 ms, stage 5 in 55000 and stage 6 in 90000 both replace it,
    // while stage 4 in 1000 does not. An equal stage and time changes nothing.
    if (!bestStage || stage > *bestStage || (stage == *bestStage && time < bestTime)) {
        // Both are written together, so the stored time is the time of the stored stage and not
        // the fastest of some lower one.
        counters.set(user, kLabStageKind, boss, stage);
        counters.set(user, kLabTimeKind, boss, time);
    }
    flatbuffers::FlatBufferBuilder fbb(64);
    // Reads the counters back, so the reply carries the best run, which may not be the one just
    // sent.
    fbb.Finish(proto::Createproto_finishUserDungeonLabReply(
        fbb, kRunRecorded, counters.number(user, kLabStageKind, boss),
        static_cast<std::uint32_t>(counters.value(user, kLabTimeKind, boss))));
    return route_body::reply(fbb);
}

}  // namespace

bool DungeonRunRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const TableRows settings = TableRows::load(data, "setting");
    const TowerClearRule rule{settings.setting("tower_clear_free_count", 0), settings.setting("tower_clear_gem_count", 0),
                              settings.settingNumber("tower_clear_gem"), settings.settingNumber("tower_clear_gem_increment")};
    // One state for the tower and lab handlers: each handler copies the pointer, not the tables.
    auto state = std::make_shared<DungeonRunState>(players, TableRows::load(data, "dungeon_tower_stage"),
                                                   TableRows::load(data, "dungeon_tower_level"), rule);
    PlayerStore* store = &players;
    // The chain stops at the first route that is refused and returns false; routes added before it
    // remain.
    return routes.add(player_route::playerRead("v1/user/dungeonTower",
                                               [state](const RouteRequest&, std::uint32_t user) {
                                                   return std::optional<RouteReply>(towerRead(*state, user));
                                               }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_selectDungeonTowerLevel>(
                          "v0/user/dungeonTower/selectLevel", "proto_selectDungeonTowerLevel",
                          [state](const proto::proto_selectDungeonTowerLevel& body, std::uint32_t user) {
                              return std::optional<RouteReply>(towerSelectLevel(*state, body, user));
                          }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_dungeonTowerDailyReward>(
                          "v1/user/dungeonTower/dailyReward", "proto_dungeonTowerDailyReward",
                          [state, store](const proto::proto_dungeonTowerDailyReward& body, std::uint32_t user) {
                              return std::optional<RouteReply>(towerDailyReward(*state, *store, body, user));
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
                              // Takes the same message as a real lab finish but only confirms it,
                              // so a test run does not touch the stored best.
                              flatbuffers::FlatBufferBuilder fbb(32);
                              fbb.Finish(proto::Createproto_finishUserDungeonLabTestModeReply(fbb, kRunRecorded));
                              return std::optional<RouteReply>(route_body::reply(fbb));
                          }),
                      error);
}
