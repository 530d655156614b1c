/*
 * Serves the entry read and the instant sweep of the relic defence, and keeps the per-weekday
 * floor progress that both depend on. Progress is one counter per weekday holding the next floor
 * to play, so every floor below it counts as won. recordWin raises that counter, while playable,
 * the read and the sweep compare against it. A sweep passes its checks first, then uses up a free
 * or paid try, stores the counts and pays the floor's rewards.
 */
#include "relic_defence_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "content_clears_generated.h"
#include "counter_store.h"
#include "dungeon_count_store.h"
#include "dungeon_defence_generated.h"
#include "dungeon_generated.h"
#include "gem_purse.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using dungeon_counts::DungeonCountRow;

constexpr std::int32_t kSwept = 127;
constexpr std::int32_t kTooFewGems = 2;
// The floor asked for is not one won on that weekday.
constexpr std::int32_t kFloorNotWon = 7;
// The weekday asked for is not today's.
constexpr std::int32_t kNotToday = 106;
// Serves both as the highest valid weekday number and as the modulus in weekdayOf.
constexpr int kWeekdays = 7;
constexpr int kFloorRewards = 2;
constexpr const char* kStartFloorsGiven = "start_relic_floors";
// 1970-01-01 was a Thursday: weekday 4 counted from Monday.
constexpr std::int64_t kFirstDayWeekday = 3;

// Sweep pricing, filled from the "setting" table when the routes are added; the gem values stay
// doubles so that fractional steps are rounded only in the final price.
struct RelicRule {
    std::int64_t freeSweeps = 0;
    double firstGems = 0.0;
    double gemsPerSweep = 0.0;
};

// Built once in add and shared by both handlers, which only read it; a later change to the tables
// does not reach it.
struct RelicState {
    ServerClock clock;
    RelicRule rule;
    TableRows floors;
};

// The stored counter is the next floor, not the last one won: a value of 5 means floors 1 to 4 are
// won. The result is at least 1, so floor 1 is open even when nothing has been won.
std::int64_t nextFloor(PlayerStore& players, std::uint32_t user, std::int64_t weekday) {
    return std::max<std::int64_t>(1, CounterStore(players).value(user, RelicDefenceRoutes::kFloorKind, weekday, 1));
}

RouteReply relicRead(const RelicState& state, PlayerStore& players, std::uint32_t user) {
    std::vector<std::int32_t> floors;
    // Sunday first: the client turns the list round so that Monday comes first.
    for (int weekday = kWeekdays; weekday >= 1; --weekday)
        floors.push_back(static_cast<std::int32_t>(nextFloor(players, user, weekday)));
    const DungeonCountRow counts = dungeon_counts::storedCounts(players, user, dungeon_counts::kRelicDefenceContent);
    flatbuffers::FlatBufferBuilder fbb(128);
    const auto list = fbb.CreateVector(floors);
    // The weekday goes out counted from 0, so Monday is sent as 0 and Sunday as 6, unlike the 1 to
    // 7 used everywhere else here.
    fbb.Finish(proto::Createproto_readDungeonDefenceReply(fbb, list, counts.freeUsed, counts.paidMade,
                                                          RelicDefenceRoutes::weekdayOf(state.clock()) - 1));
    return route_body::reply(fbb);
}

// A reply with a result code and no rewards, used for each refused sweep.
RouteReply sweepReply(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_clearDungeonDefenceReply(fbb, result));
    return route_body::reply(fbb);
}

// The floor's two rewards, paid into the player's holdings.
RouteReply relicSweep(const RelicState& state, PlayerStore& players, std::uint32_t user,
                      const proto::proto_clearDungeonDefence& body) {
    const std::int64_t weekday = body.weekday();
    // The client names the weekday but the server's clock decides, so a request sent just before
    // the day turns and handled after it is refused with nothing spent.
    if (weekday != RelicDefenceRoutes::weekdayOf(state.clock())) return sweepReply(kNotToday);
    const std::int64_t floor = body.level_index();
    // Stricter than playable: with next floor 5, floors 1 to 4 can be swept, while floor 5 must
    // first be won in battle.
    if (floor < 1 || floor >= nextFloor(players, user, weekday)) return sweepReply(kFloorNotWon);
    const rapidjson::Value* row = state.floors.first("idx", floor);
    // A won floor without a table row has no rewards to pay, so it is refused here, before a try
    // or any gems are used.
    if (row == nullptr) return sweepReply(kFloorNotWon);
    DungeonCountRow counts = dungeon_counts::storedCounts(players, user, dungeon_counts::kRelicDefenceContent);
    if (counts.freeUsed < state.rule.freeSweeps) {
        ++counts.freeUsed;
    } else {
        // The price grows with the paid sweeps already counted: with a first price of 10 and a
        // step of 5, the first paid sweep costs 10, the second 15 and the third 20.
        const double price = std::floor(state.rule.firstGems + state.rule.gemsPerSweep * counts.paidMade);
        // The range test must come before the cast, because converting a double outside the range
        // of uint32 is undefined behaviour. The charge runs last, so an unusable price never
        // reaches the purse.
        if (price < 0.0 || price > static_cast<double>(UINT32_MAX) ||
            !GemPurse::charge(players, user, static_cast<std::uint32_t>(price)))
            return sweepReply(kTooFewGems);
        ++counts.paidMade;
    }
    // The counts are stored before the rewards are paid, so a refusal here ends the sweep without
    // any payout.
    if (!dungeon_counts::storeCounts(players, user, dungeon_counts::kRelicDefenceContent, counts))
        return RouteReply::text(500, "the store refused");
    std::vector<TownStore::Reward> rewards;
    // The slot number completes the column names: slot 1 reads r_type1, r_idx1 and r_cnt1.
    for (int slot = 1; slot <= kFloorRewards; ++slot) {
        const std::string n = std::to_string(slot);
        const TownStore::Reward reward{static_cast<std::int32_t>(TableRows::integer(*row, ("r_type" + n).c_str())),
                                       static_cast<std::int32_t>(TableRows::integer(*row, ("r_idx" + n).c_str())),
                                       static_cast<std::int32_t>(TableRows::integer(*row, ("r_cnt" + n).c_str()))};
        // A slot with type 0 or no positive count is left out, so a floor may pay one reward or
        // none.
        if (reward.type != 0 && reward.count > 0) rewards.push_back(reward);
    }
    flatbuffers::FlatBufferBuilder fbb(256);
    // payAll writes into the same builder, and must finish before the reply table starts because
    // FlatBuffers does not allow one table to be built inside another.
    const auto paid = town_rewards::payAll(fbb, players, user, rewards);
    fbb.Finish(proto::Createproto_clearDungeonDefenceReply(fbb, kSwept, paid));
    return route_body::reply(fbb);
}

}  // namespace

// Day 0 gives (0 + 3) % 7 + 1 = 4, a Thursday. Adding kWeekdays and taking the remainder again
// keeps the result within 1 to 7 for days before 1970, where the C++ remainder can be negative.
int RelicDefenceRoutes::weekdayOf(std::int64_t seconds) {
    const std::int64_t day = server_clock::dayOf(seconds);
    return static_cast<int>(((day + kFirstDayWeekday) % kWeekdays + kWeekdays) % kWeekdays) + 1;
}

// With next floor 5, floors 1 to 5 are playable and 6 is not; a weekday outside 1 to 7 is refused
// before the store is read.
bool RelicDefenceRoutes::playable(PlayerStore& players, std::uint32_t user, std::int64_t weekday,
                                  std::int64_t floor) {
    return weekday >= 1 && weekday <= kWeekdays && floor >= 1 && floor <= nextFloor(players, user, weekday);
}

// Returns false for a weekday or floor out of range, or when the store refuses the write. It does
// not require the floor to be playable: a win on floor 10 sets the counter to 11 whatever it was
// below that, which lets a single start row open many floors.
bool RelicDefenceRoutes::recordWin(PlayerStore& players, std::uint32_t user, std::int64_t weekday,
                                   std::int64_t floor) {
    if (weekday < 1 || weekday > kWeekdays || floor < 1) return false;
    // Replaying a lower floor succeeds without a write, so the counter never goes down: with next
    // floor 5, a win on floor 3 leaves it at 5.
    if (floor + 1 <= nextFloor(players, user, weekday)) return true;
    return CounterStore(players).set(user, kFloorKind, weekday, floor + 1);
}

bool RelicDefenceRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                             const ServerClock& clock, std::string& error) {
    const TableRows settings = TableRows::load(data, "setting");
    // Both handlers capture this shared pointer, so the state lives as long as either of them.
    auto state = std::make_shared<RelicState>(RelicState{
        clock,
        {settings.setting("def_dungeon_respawn_count", 0), settings.settingNumber("def_dungeon_respawn_gem"),
         settings.settingNumber("def_dungeon_respawn_increment")},
        TableRows::load(data, "dungeon_defense")});
    PlayerStore* store = &players;
    // The floors a new player has won on each weekday, from the server's "start_relic_floor" rows
    // (weekday 1 to 7, floor), written once ahead of the first read.
    std::vector<std::pair<std::int64_t, std::int64_t>> startWins;
    const TableRows startRows = TableRows::load(data, "start_relic_floor");
    for (const rapidjson::Value& row : startRows.rows()) {
        if (row.IsObject()) startWins.emplace_back(TableRows::integer(row, "weekday"), TableRows::integer(row, "floor"));
    }
    // Without start rows no gift is registered. Otherwise it is added on the same path ahead of
    // the read itself, so the order of these calls matters.
    if (!startWins.empty() &&
        !routes.add(start_gift::beforeRead("v0/user/dungeonDefence", players, kStartFloorsGiven,
                                           [store, startWins](CollectionStore&, std::uint32_t user) {
                                               for (const auto& [weekday, floor] : startWins) {
                                                   // Rows out of range are skipped here, since
                                                   // recordWin would return false for them and end the
                                                   // whole gift.
                                                   if (weekday < 1 || weekday > kWeekdays || floor < 1) continue;
                                                   if (!recordWin(*store, user, weekday, floor)) return false;
                                               }
                                               return true;
                                           }),
                    error))
        return false;
    // The && stops at the first route refused, leaving its error in place.
    return routes.add(player_route::playerRead("v0/user/dungeonDefence",
                                               [state, store](const RouteRequest&, std::uint32_t user) {
                                                   return std::optional<RouteReply>(relicRead(*state, *store, user));
                                               }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_clearDungeonDefence>(
                          "v0/user/dungeonDefence/clear/now", "proto_clearDungeonDefence",
                          [state, store](const proto::proto_clearDungeonDefence& body, std::uint32_t user) {
                              return std::optional<RouteReply>(relicSweep(*state, *store, user, body));
                          }),
                      error);
}
