/*
 * Keeps the two pet dungeons, egg and carrot: a read of uses and records, and one clear route for
 * each that either sweeps or records a fought run. Use counts and records are stored per user and
 * kind; a fought run raises them, and a sweep spends a use to be paid the amount kept with the
 * record. Prices, the pet table and the clock sit in one state object that the handlers share.
 * Starting records from a table, if there are any, are attached to the read path before the read
 * itself is added.
 */
#include "pet_dungeon_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "counter_store.h"
#include "dungeon_count_store.h"
#include "dungeon_entries_generated.h"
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

// Answered for a fought run as well as for a sweep.
constexpr std::int32_t kPetSwept = 127;
// Covers each refusal of a sweep: no record to sweep, a price out of range, or gems that could not
// be charged.
constexpr std::int32_t kPetNoUseLeft = 2;
constexpr std::int64_t kEggKind = 1;
constexpr std::int64_t kCarrotKind = 2;
constexpr std::int32_t kPetReward = 6;
constexpr std::int32_t kPetDungeonItemReward = 3;
constexpr std::int32_t kCarrotItem = 405;
// A fought egg run gives one of the egg's pets.
constexpr std::int32_t kEggRunPets = 1;
// The record and the amount a sweep pays are two counters under the same user and dungeon kind.
// They are written together, so that the amount belongs to the run that set the record.
constexpr const char* kBestKind = "pet_dungeon_best";
constexpr const char* kSweepKind = "pet_dungeon_sweep";
constexpr const char* kStartRecordsGiven = "start_pet_dungeon";

struct PetRule {
    std::int64_t freeUses = 0;
    double gems = 0.0;
    double gemsPerPaidUse = 0.0;
};

// Built once when the routes are added and shared by the handlers, which outlive that call. None
// of them changes it.
struct PetState {
    ServerClock clock;
    PetRule rule;
    TableRows pets;
};

RouteReply clearReply(std::int32_t result, std::int32_t gemsSpent, const DungeonCountRow& counts, std::int32_t index,
                      std::int32_t count) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_clearPetDungeonReply(fbb, result, gemsSpent, counts.freeUsed, counts.paidMade, index,
                                                       count, false));
    return route_body::reply(fbb);
}

RouteReply petRead(const PetState& state, PlayerStore& players, std::uint32_t user) {
    CounterStore records(players);
    std::vector<proto::proto_petDungeonCount> counts;
    // Both kinds are listed, egg first, whether or not the player has a record. The entries are
    // FlatBuffers structs, so the vector holds the values themselves and not offsets.
    for (std::int64_t kind : {kEggKind, kCarrotKind}) {
        const DungeonCountRow used = dungeon_counts::storedCounts(players, user, kind);
        counts.emplace_back(static_cast<std::int32_t>(kind), used.freeUsed, used.paidMade,
                            records.number(user, kBestKind, kind), records.number(user, kSweepKind, kind));
    }
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_readPetDungeonReplyDirect(
        fbb, &counts, static_cast<std::int32_t>(server_clock::secondsToNextWeek(state.clock()))));
    return route_body::reply(fbb);
}

// A sweep of the kept record: a free use, else one paid in gems; nothing without a record.
RouteReply petSweep(const PetRule& rule, PlayerStore& players, std::uint32_t user, std::int64_t kind,
                    std::int32_t rewardType, std::int32_t rewardIndex) {
    CounterStore records(players);
    DungeonCountRow counts = dungeon_counts::storedCounts(players, user, kind);
    const std::int32_t best = records.number(user, kBestKind, kind);
    const std::int32_t amount = records.number(user, kSweepKind, kind);
    // Checked before any use or gem is spent, so a sweep without a record costs nothing.
    if (best <= 0) return clearReply(kPetNoUseLeft, 0, counts, 0, 0);
    std::int32_t spent = 0;
    if (counts.freeUsed < rule.freeUses) {
        ++counts.freeUsed;
    } else {
        // The price grows with the paid uses already made, and a fraction is dropped. With 2 free
        // uses, a base of 10 and a step of 5, the third sweep costs 10, the fourth 15 and the
        // fifth 20.
        spent = static_cast<std::int32_t>(rule.gems + rule.gemsPerPaidUse * counts.paidMade);
        // The sign is tested first, since a negative price cast to unsigned would turn into a huge
        // one. The counts are raised only after the charge, so a refusal reports them unchanged.
        if (spent < 0 || !GemPurse::charge(players, user, static_cast<std::uint32_t>(spent)))
            return clearReply(kPetNoUseLeft, 0, counts, 0, 0);
        ++counts.paidMade;
    }
    dungeon_counts::storeCounts(players, user, kind, counts);
    // An amount of 0 is not credited, though the use is still spent and the reply still reports
    // success.
    if (amount > 0) town_rewards::credit(players, user, {rewardType, rewardIndex, amount});
    return clearReply(kPetSwept, spent, counts, rewardIndex, amount);
}

// A fought run: one entry, and the record kept when it is higher.
RouteReply petRun(PlayerStore& players, std::uint32_t user, std::int64_t kind, std::int32_t record,
                  std::int32_t rewardIndex, std::int32_t rewardCount) {
    DungeonCountRow counts = dungeon_counts::storedCounts(players, user, kind);
    // Fought runs and free sweeps share this counter: with 2 free uses, one fight leaves one free
    // sweep, and after two fights the next sweep is a paid one.
    ++counts.freeUsed;
    dungeon_counts::storeCounts(players, user, kind, counts);
    CounterStore records(players);
    // The record must be beaten, not equalled; a run that ties it leaves the sweep amount as it
    // was.
    if (record > records.number(user, kBestKind, kind)) {
        records.set(user, kBestKind, kind, record);
        // At least 1 is kept, so a record is always worth sweeping. A carrot run passes a count of
        // 0, and its later sweeps pay 1 item.
        records.set(user, kSweepKind, kind, std::max(rewardCount, 1));
    }
    return clearReply(kPetSwept, 0, counts, rewardIndex, rewardCount);
}

}  // namespace

bool PetDungeonRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                           std::string& error) {
    const TableRows settings = TableRows::load(data, "setting");
    auto state = std::make_shared<PetState>(
        PetState{clock,
                 {settings.setting("pet_dungeon_respawn_count", 0), settings.settingNumber("pet_dungeon_respawn_gem"),
                  settings.settingNumber("pet_dungeon_respawn_increment")},
                 TableRows::load(data, "pet")});
    PlayerStore* store = &players;
    struct StartRecord {
        std::int64_t kind;
        std::int64_t best;
        std::int64_t sweep;
    };
    std::vector<StartRecord> startRecords;
    const TableRows startRows = TableRows::load(data, "start_pet_dungeon");
    for (const rapidjson::Value& row : startRows.rows()) {
        if (!row.IsObject()) continue;
        const StartRecord record{TableRows::integer(row, "kind"), TableRows::integer(row, "best"),
                                 TableRows::integer(row, "sweep")};
        // Takes only the two known kinds, and a record above 0, because petSweep treats 0 as no
        // record. A sweep amount of 0 is allowed. If a kind appears twice, both rows are kept and
        // the later one is written last.
        if ((record.kind == kEggKind || record.kind == kCarrotKind) && record.best > 0 && record.sweep >= 0)
            startRecords.push_back(record);
    }
    // One path for both registrations below, so that the start records stay tied to the read they
    // belong to.
    const char* readPath = "v3/user/pet/readUserPetDungeonCount";
    // Without usable start rows nothing extra is registered, and the plain read below stands
    // alone.
    if (!startRecords.empty() &&
        !routes.add(start_gift::beforeRead(readPath, players, kStartRecordsGiven,
                                           [store, startRecords](CollectionStore&, std::uint32_t user) {
                                               CounterStore records(*store);
                                               for (const StartRecord& record : startRecords) {
                                                   // Stops with false at the first counter that cannot
                                                   // be set, so the gift is not reported as given when
                                                   // part of it is missing.
                                                   if (!records.set(user, kBestKind, record.kind, record.best) ||
                                                       !records.set(user, kSweepKind, record.kind, record.sweep))
                                                       return false;
                                               }
                                               return true;
                                           }),
                    error))
        return false;
    // The additions are chained, so the first one that fails ends the chain and its error is the
    // one the caller sees.
    return routes.add(player_route::playerRead(readPath,
                                               [state, store](const RouteRequest&, std::uint32_t user) {
                                                   return std::optional<RouteReply>(petRead(*state, *store, user));
                                               }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_clearEggDungeon_v1>(
                          "v1/user/pet/clearEggDungeon", "proto_clearEggDungeon_v1",
                          [state, store](const proto::proto_clearEggDungeon_v1& body, std::uint32_t user) {
                              const auto pet = static_cast<std::int32_t>(body.pet_index());
                              if (body.sweep()) {
                                  // The swept egg's pet is the client's word: only a pet of the table is paid.
                                  if (state->pets.first("id", pet) == nullptr)
                                      return std::optional<RouteReply>(
                                          RouteReply::text(400, "the pet is not in the pet table"));
                                  return std::optional<RouteReply>(
                                      petSweep(state->rule, *store, user, kEggKind, kPetReward, pet));
                              }
                              // For a fought egg run the body's count is the record to beat, and
                              // one pet is what the reply names as the reward.
                              return std::optional<RouteReply>(petRun(
                                  *store, user, kEggKind, static_cast<std::int32_t>(body.count()), pet, kEggRunPets));
                          }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_clearCarrotDungeon>(
                          "v1/user/pet/clearCarrotDungeon", "proto_clearCarrotDungeon",
                          [state, store](const proto::proto_clearCarrotDungeon& body, std::uint32_t user) {
                              // A carrot sweep pays a fixed item, so the levels in the body are
                              // not read for it.
                              if (body.sweep())
                                  return std::optional<RouteReply>(
                                      petSweep(state->rule, *store, user, kCarrotKind, kPetDungeonItemReward, kCarrotItem));
                              // The record of a carrot run is the sum of its levels: 3, 5 and 2
                              // give 10. A body without the list gives 0, which beats no record.
                              // The sum is 64 bits wide so that adding 32-bit levels does not
                              // overflow early.
                              std::int64_t levels = 0;
                              if (const auto* list = body.levels()) {
                                  for (std::uint32_t level : *list) levels += level;
                              }
                              // Capped at the largest 32-bit value before the cast, so a very
                              // large sum cannot turn into a negative record.
                              return std::optional<RouteReply>(
                                  petRun(*store, user, kCarrotKind, static_cast<std::int32_t>(std::min<std::int64_t>(levels, INT32_MAX)), 0, 0));
                          }),
                      error);
}
