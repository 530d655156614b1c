/*
 * Answers a read of the player's park progress and the two ways of clearing it, a fought run and a
 * sweep. The next floor to play and the entry counts live in the player store; the floor table,
 * the prices and the random engine are set up once and shared by the clear requests. Either kind
 * of clear settles its checks, stores the new counts, collects a reward list and hands it to one
 * reply builder, which does the crediting. A refused clear uses the same builder with an empty
 * list, so the client still gets its gems and counts.
 */
#include "monster_park_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "content_clears_generated.h"
#include "counter_store.h"
#include "dungeon_count_store.h"
#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "gem_purse.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"
#include "town_rewards.h"
#include "weighted_draw.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using dungeon_counts::DungeonCountRow;

constexpr std::int32_t kParkSucceeded = 127;
// Also sent by a sweep when no floor has been cleared yet, so it does not by itself mean an empty
// purse.
constexpr std::int32_t kParkGemsShort = 2;
// A floor the player has not opened yet.
constexpr std::int32_t kParkFloorClosed = 50;
// A new player fights the first floor.
constexpr std::int64_t kParkFirstStage = 1;
constexpr std::int64_t kMonParkContent = 4;
constexpr std::int32_t kItemReward = 3;
constexpr int kParkRarities = 5;
constexpr int kParkWaves = 4;
// Upper bound for either side's totem count, so neither totem item pays more than three a run.
constexpr std::int64_t kParkLanes = 3;
// Holds, under key 0, the next floor to play and not the last one won: 0 before the first win, 2
// after floor 1.
constexpr const char* kClearStageKind = "monster_park_stage";
constexpr std::array<std::pair<std::int32_t, const char*>, 3> kParkItems = {
    {{257, "per_low"}, {258, "per_middle"}, {259, "per_high"}}};

// Filled once while the routes are added. Only the engine changes afterwards, which is why it
// alone comes with a mutex.
struct ParkState {
    TableRows stages;
    std::int64_t freeUses = 0;
    double gems = 0.0;
    double gemsPerPaidUse = 0.0;
    weighted_draw::LockedEngine engine{std::random_device{}()};
};

// Credits the rewards before it reads the purse, so the gem total in the reply is the one after
// payment. A purse that gives no value is reported as 0 gems.
RouteReply clearReply(PlayerStore& players, std::uint32_t user, std::int32_t result, const DungeonCountRow& counts,
                      const std::vector<TownStore::Reward>& rewards) {
    flatbuffers::FlatBufferBuilder fbb(128);
    const auto paid = town_rewards::payAll(fbb, players, user, rewards);
    const std::uint32_t gems = GemPurse::held(players, user).value_or(0);
    fbb.Finish(proto::Createproto_clearDungeonMonsterReply(fbb, result, gems, counts.freeUsed, counts.paidMade, paid));
    return route_body::reply(fbb);
}

// A fought run: items 257 for the kills (each rarity capped at what the stage's waves spawn), 258
// for the enemy totems destroyed and 259 for the player's totems standing.
RouteReply parkRun(PlayerStore& players, const TableRows& stages, const proto::proto_clearDungeonMonster_v2& body,
                   std::uint32_t user) {
    CounterStore progress(players);
    // A player without progress has 0 stored, and raising it to 1 lets floor 1 be fought. With 4
    // stored, floor 4 passes and floor 5 is answered with 50.
    const std::int64_t opened = std::max(progress.value(user, kClearStageKind, 0), kParkFirstStage);
    if (static_cast<std::int64_t>(body.stage()) > opened)
        return clearReply(players, user, kParkFloorClosed, dungeon_counts::storedCounts(players, user, kMonParkContent), {});
    const rapidjson::Value* stage = stages.first("idx", body.stage());
    std::int64_t items = 0;
    if (stage != nullptr && body.kills() != nullptr) {
        const proto::proto_dungeonMonsterInfo& kills = *body.kills();
        // The order matters: slot 0 is rarity 1, and the loop pairs slot rarity - 1 with the table
        // columns ending in that rarity.
        const std::array<std::uint32_t, kParkRarities> counted = {kills.rarity1_kills(), kills.rarity2_kills(),
                                                                  kills.rarity3_kills(), kills.rarity4_kills(),
                                                                  kills.rarity5_kills()};
        for (int rarity = 1; rarity <= kParkRarities; ++rarity) {
            // Sums the columns "1wave_R" to "4wave_R" for rarity R. Spawns of 5, 5, 6 and 4 give
            // 20, so 30 reported kills count as 20, and with a drop of 2 this rarity adds 40
            // items.
            std::int64_t spawned = 0;
            for (int wave = 1; wave <= kParkWaves; ++wave)
                spawned += TableRows::integer(*stage, (std::to_string(wave) + "wave_" + std::to_string(rarity)).c_str());
            const std::int64_t killed = std::min<std::int64_t>(counted[static_cast<std::size_t>(rarity - 1)], spawned);
            items += killed * TableRows::integer(*stage, ("drop_" + std::to_string(rarity)).c_str());
        }
    }
    // The body carries the enemy totems left, so the destroyed ones are the rest of three: 1 left
    // gives 2. The cap keeps a larger report from turning the result negative.
    const std::int64_t destroyed = kParkLanes - std::min<std::int64_t>(body.enemy_totems(), kParkLanes);
    const std::int64_t standing = std::min<std::int64_t>(body.my_totems(), kParkLanes);
    std::vector<TownStore::Reward> rewards;
    const std::array<std::pair<std::int32_t, std::int64_t>, 3> earned = {{{257, items}, {258, destroyed}, {259, standing}}};
    for (const auto& [index, count] : earned) {
        if (count > 0) rewards.push_back({kItemReward, index, static_cast<std::int32_t>(count)});
    }
    DungeonCountRow counts = dungeon_counts::storedCounts(players, user, kMonParkContent);
    ++counts.freeUsed;
    dungeon_counts::storeCounts(players, user, kMonParkContent, counts);
    // A won floor of the table opens the next one.
    if (stage != nullptr && standing > 0 && body.stage() + 1 > progress.value(user, kClearStageKind, 0))
        progress.set(user, kClearStageKind, 0, static_cast<std::int64_t>(body.stage()) + 1);
    return clearReply(players, user, kParkSucceeded, counts, rewards);
}

// A sweep repeats the highest floor reached, whatever floor the client names.
RouteReply parkSweep(ParkState& state, PlayerStore& players, std::uint32_t user) {
    const std::int64_t floors = static_cast<std::int64_t>(state.stages.rows().Size());
    // Winning the last floor stores one more than the table has: with 10 rows, 11 becomes 10.
    // Using the row count as the highest floor relies on idx running from 1 without gaps.
    const std::int64_t reached = std::min(CounterStore(players).value(user, kClearStageKind, 0), floors);
    DungeonCountRow counts = dungeon_counts::storedCounts(players, user, kMonParkContent);
    // Nothing cleared yet: nothing to sweep.
    if (reached <= 1) return clearReply(players, user, kParkGemsShort, counts, {});
    if (counts.freeUsed < state.freeUses) {
        ++counts.freeUsed;
    } else {
        // With a base of 50, a step of 10 and 2 paid sweeps made, this one costs 70; fractions are
        // cut off. A negative price is refused before the cast to unsigned, which would turn it
        // into a huge charge. The counts change only after the charge went through.
        const auto price = static_cast<std::int64_t>(state.gems + state.gemsPerPaidUse * counts.paidMade);
        if (price < 0 || !GemPurse::charge(players, user, static_cast<std::uint32_t>(price)))
            return clearReply(players, user, kParkGemsShort, counts, {});
        ++counts.paidMade;
    }
    dungeon_counts::storeCounts(players, user, kMonParkContent, counts);
    std::vector<TownStore::Reward> rewards;
    if (const rapidjson::Value* stage = state.stages.first("idx", reached)) {
        // A standard random engine must not be used by two threads at once, so the draws hold its
        // mutex. The lock ends with this block, before the rewards are credited.
        std::lock_guard<std::mutex> lock(state.engine.mutex);
        for (const auto& [item, column] : kParkItems) {
            // bernoulli_distribution requires a chance from 0 to 1, so 1.5 in the table becomes a
            // sure drop. Each item has its own draw, so a sweep yields none to three items.
            const double chance = std::clamp(TableRows::number(*stage, column), 0.0, 1.0);
            if (std::bernoulli_distribution(chance)(state.engine.engine)) rewards.push_back({kItemReward, item, 1});
        }
    }
    return clearReply(players, user, kParkSucceeded, counts, rewards);
}

}  // namespace

// The handlers keep a plain pointer to players, which must outlive the routes, while the clear
// handler shares ownership of the state. If the first route cannot be added, the second is not
// tried.
bool MonsterParkRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const TableRows settings = TableRows::load(data, "setting");
    auto state = std::make_shared<ParkState>();
    state->stages = TableRows::load(data, "dungeon_monster");
    state->freeUses = settings.setting("monster_dungeon_respawn_count", 0);
    state->gems = settings.settingNumber("monster_dungeon_respawn_gem");
    state->gemsPerPaidUse = settings.settingNumber("monster_dungeon_respawn_increment");
    PlayerStore* store = &players;
    return routes.add(player_route::playerRead("v0/user/dungeon/Dungeon/MonsterCount",
                                               [store](const RouteRequest&, std::uint32_t user) {
                                                   const DungeonCountRow counts =
                                                       dungeon_counts::storedCounts(*store, user, kMonParkContent);
                                                   // Sent as stored, so a new player reads 0 here
                                                   // although parkRun treats that as floor 1.
                                                   const auto stage = static_cast<std::uint32_t>(
                                                       CounterStore(*store).value(user, kClearStageKind, 0));
                                                   flatbuffers::FlatBufferBuilder fbb(64);
                                                   fbb.Finish(proto::Createproto_readDungeonCountReply(
                                                       fbb, stage, counts.freeUsed, counts.paidMade));
                                                   return std::optional<RouteReply>(route_body::reply(fbb));
                                               }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_clearDungeonMonster_v2>(
                          "v2/user/dungeon/Monster/clear", "proto_clearDungeonMonster_v2",
                          [state, store](const proto::proto_clearDungeonMonster_v2& body, std::uint32_t user) {
                              // For a sweep the floor, kills and totems in the body are not looked
                              // at.
                              if (body.sweep()) return std::optional<RouteReply>(parkSweep(*state, *store, user));
                              return std::optional<RouteReply>(parkRun(*store, state->stages, body, user));
                          }),
                      error);
}
