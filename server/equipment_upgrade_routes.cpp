/*
 * Handles reinforcing a piece, raising its rare level and rerolling one of its options, and grants
 * starting materials ahead of the resource read. The tables, item indexes and random engine live
 * in one UpgradeState that the handlers share. Reinforce and rare upgrades check everything, take
 * the cost and then write the piece. An option change spans two requests: changeOption takes the
 * scrolls and parks a candidate in counters under the piece's unique id, and completeOption
 * applies or drops it. Between the two, waitingOption lets a client find the candidate again.
 */
#include "equipment_upgrade_routes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "equipment_option_roll.h"
#include "equipment_popup_routes.h"
#include "equipment_generated.h"
#include "item_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "sql_statement.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Piece = CollectionStore::Piece;

// The reinforce reply's codes: 0 done, 1 at the highest level, 6 too little, 20 no such piece,
// 104 failed and lowered, 105 failed and kept.
constexpr std::uint8_t kUpgradeReinforceDone = 0;
constexpr std::uint8_t kUpgradeAtMax = 1;
constexpr std::uint8_t kUpgradeTooLittle = 6;
constexpr std::uint8_t kUpgradeNoPiece = 20;
constexpr std::uint8_t kUpgradeLowered = 104;
constexpr std::uint8_t kUpgradeKept = 105;
// From this level on a failure lowers the level unless holy water was added.
constexpr std::int64_t kUpgradeHolyWaterLevel = 3;
// The highest rare level for a grade whose rare_scroll2 is 0; other grades go one further, to
// kUpgradeRareCapSecond.
constexpr std::int32_t kUpgradeRareCap = 4;
constexpr std::int32_t kUpgradeRareCapSecond = 5;
// A fixed seed, so that a run of the local server is repeatable.
constexpr std::uint32_t kUpgradeSeed = 98;
// Candidate values are kept in millionths.
constexpr double kUpgradeValueScale = EquipmentOptionRoll::kValueScale;
// These three counters form one waiting candidate, keyed by the piece's unique id, and must be set
// and erased together. The number decides whether a candidate exists; the other two are read only
// once it is found.
constexpr std::string_view kWaitingKind = "equipment_option_wait_kind";
constexpr std::string_view kWaitingValue = "equipment_option_wait_value";
constexpr std::string_view kWaitingNumber = "equipment_option_wait_number";
constexpr std::string_view kStartMaterialsGiven = "equipment_start_materials";

// The item fields hold item indexes from the setting table and stay 0 when a setting is absent.
// highestReinforce is the largest r_level among the reinforce rows.
struct UpgradeTables {
    TableRows grades;
    TableRows reinforces;
    std::int32_t holyWater = 0;
    std::int32_t optionScroll = 0;
    std::int32_t rareScroll = 0;
    std::int32_t rareScroll2 = 0;
    std::int64_t highestReinforce = 0;
};

// Finds a setting by its text key with a walk over the rows. It loads the table on each call, so
// it suits registration rather than request handling. An absent key gives 0.
std::int32_t upgradeSetting(const DataFolder& data, const char* key) {
    const TableRows settings = TableRows::load(data, "setting");
    for (const rapidjson::Value& row : settings.rows()) {
        const auto name = row.FindMember("idx");
        // The type is tested before GetString, because rapidjson asserts when the value is not a
        // string.
        if (name != row.MemberEnd() && name->value.IsString() && std::string_view(name->value.GetString()) == key)
            return static_cast<std::int32_t>(TableRows::integer(row, "value"));
    }
    return 0;
}

// Accepts whole numbers as well as fractions. A missing or non-numeric column gives 0.0, which as
// a chance means the attempt cannot succeed.
double upgradeReal(const rapidjson::Value& row, const char* column) {
    const auto found = row.FindMember(column);
    return found != row.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : 0.0;
}

// Reinforce draws and option rolls advance the same engine, so with the fixed seed the outcomes
// depend on the order in which both kinds of request arrive.
struct UpgradeState {
    UpgradeTables tables;
    EquipmentOptionRoll options;
    std::mt19937 engine{kUpgradeSeed};

    // The range includes 0 and excludes 1, so comparing with less-than makes a chance of 1.0
    // succeed each time and a chance of 0.0 never.
    double draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
};

// Fits a 64-bit count into the reply's 32-bit field: 3000000000 is sent as 2147483647 and -5 as 0.
std::int32_t upgradeCount(std::int64_t count) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, INT32_MAX));
}

// Reads the item, holy water and gold amounts from the store at the moment of the call, so it must
// run after the writes for the client to see what is left.
RouteReply reinforceReply(CollectionStore& store, const UpgradeState& state, std::uint32_t user, std::uint8_t result,
                          std::uint32_t uniqueId, std::int32_t level, std::int32_t item) {
    const std::optional<CollectionStore::Holdings> holdings = store.holdings(user);
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_reinforceUserEquipmentReply(
        fbb, result, uniqueId, level, item, upgradeCount(store.itemCount(user, item)), state.tables.holyWater,
        upgradeCount(store.itemCount(user, state.tables.holyWater)), holdings ? holdings->gold : 0));
    return route_body::reply(fbb);
}

// The cost is taken before the draw, so a failed attempt costs as much as a successful one. The
// caller must already have made sure that the player has a resource record.
RouteReply reinforce(CollectionStore& store, UpgradeState& state, const proto::proto_reinforceUserEquipment& body,
                     std::uint32_t user) {
    std::optional<Piece> piece = store.piece(user, body.unique_id());
    if (!piece) return reinforceReply(store, state, user, kUpgradeNoPiece, body.unique_id(), 0, 0);
    // The grade row sets how much material and gold an attempt costs; the row of the current level
    // sets which material it takes and the chance of success.
    const rapidjson::Value* grade = state.tables.grades.first("grade", piece->grade);
    const rapidjson::Value* row = state.tables.reinforces.first("r_level", piece->reinforceLevel);
    const std::int32_t item = row ? static_cast<std::int32_t>(TableRows::integer(*row, "r_item")) : 0;
    // The highest level may have a row of its own, but no step leads up from it: with rows 0 to
    // 10, a piece at 10 is refused. A missing grade or level row is answered with the same code.
    if (piece->reinforceLevel >= state.tables.highestReinforce || !grade || !row)
        return reinforceReply(store, state, user, kUpgradeAtMax, piece->uniqueId, piece->reinforceLevel, item);
    // Dereferenced without a test because the route handler has already answered 404 for a player
    // without holdings.
    CollectionStore::Holdings holdings = *store.holdings(user);
    const std::int64_t count = TableRows::integer(*grade, "r_order_count");
    const std::int64_t gold = TableRows::integer(*grade, "r_gold");
    // Below level 3 the request for holy water is ignored and none is used, since a failure there
    // does not lower the level.
    const bool holyWater = body.extra_option() && piece->reinforceLevel >= kUpgradeHolyWaterLevel;
    const std::int64_t heldWater = store.itemCount(user, state.tables.holyWater);
    // All three costs are tested before anything is taken, so a refusal costs nothing. Holding
    // exactly the required amount is enough.
    if (store.itemCount(user, item) < count || holdings.gold < gold || (holyWater && heldWater < 1))
        return reinforceReply(store, state, user, kUpgradeTooLittle, piece->uniqueId, piece->reinforceLevel, item);

    store.setItemCount(user, item, store.itemCount(user, item) - count);
    if (holyWater) store.setItemCount(user, state.tables.holyWater, heldWater - 1);
    // The test above ensures that gold is no more than the amount held, so the unsigned
    // subtraction cannot wrap.
    holdings.gold -= static_cast<std::uint32_t>(gold);
    store.setHoldings(user, holdings);
    std::uint8_t result = kUpgradeReinforceDone;
    // With r_per at 0.3, a draw of 0.29 succeeds and one of 0.3 fails.
    if (state.draw() < upgradeReal(*row, "r_per")) {
        ++piece->reinforceLevel;
    } else if (piece->reinforceLevel >= kUpgradeHolyWaterLevel && !holyWater) {
        // A failure at level 3 without holy water gives level 2 and code 104; with holy water it
        // stays 3 with code 105. At level 2 a failure also stays put with 105, so failures cannot
        // bring a piece below 2 once it has reached that level.
        --piece->reinforceLevel;
        result = kUpgradeLowered;
    } else {
        result = kUpgradeKept;
    }
    store.updatePiece(user, *piece);
    return reinforceReply(store, state, user, result, piece->uniqueId, piece->reinforceLevel, item);
}

RouteReply rareReply(std::int32_t result, std::uint32_t uniqueId, std::int32_t level) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_upgradeUserEquipmentReply(fbb, result, uniqueId, level));
    return route_body::reply(fbb);
}

// Raises the rare level by one for scrolls, with no chance involved: the upgrade succeeds whenever
// the cost can be paid.
RouteReply upgradeRare(CollectionStore& store, const UpgradeState& state, const proto::proto_upgradeUserEquipment& body,
                       std::uint32_t user) {
    std::optional<Piece> piece = store.piece(user, body.unique_id());
    const rapidjson::Value* grade = piece ? state.tables.grades.first("grade", piece->grade) : nullptr;
    // A piece whose grade has no table row is answered like a missing piece, because neither cap
    // nor cost can be worked out.
    if (!piece || !grade) return rareReply(kUpgradeNoPiece, body.unique_id(), 0);
    const std::int64_t second = TableRows::integer(*grade, "rare_scroll2");
    // A nonzero rare_scroll2 does two jobs: it opens level 5 for the grade and is the number of
    // scrolls that step costs.
    const std::int32_t cap = second != 0 ? kUpgradeRareCapSecond : kUpgradeRareCap;
    if (piece->rareLevel >= cap) return rareReply(kUpgradeAtMax, piece->uniqueId, piece->rareLevel);
    // True only for the step from 4 to 5, which takes the second kind of scroll. The steps from 0
    // up to 4 use the first kind and the rare_scroll cost.
    const bool fifth = piece->rareLevel + 1 >= kUpgradeRareCapSecond && second != 0;
    const std::int32_t scroll = fifth ? state.tables.rareScroll2 : state.tables.rareScroll;
    const std::int64_t cost = fifth ? second : TableRows::integer(*grade, "rare_scroll");
    const std::int64_t held = store.itemCount(user, scroll);
    if (held < cost) return rareReply(kUpgradeTooLittle, piece->uniqueId, piece->rareLevel);
    // Cannot go below zero, since held was found to be at least cost.
    store.setItemCount(user, scroll, held - cost);
    ++piece->rareLevel;
    store.updatePiece(user, *piece);
    return rareReply(kUpgradeReinforceDone, piece->uniqueId, piece->rareLevel);
}

RouteReply optionReply(std::int32_t result, std::uint32_t uniqueId, std::int32_t kind, float value, std::int32_t number) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_updateUserEquipmentOptionReply(fbb, result, uniqueId, kind, value, number));
    return route_body::reply(fbb);
}

// Rolls a candidate and takes the scrolls, but leaves the piece itself unchanged until
// completeOption runs.
RouteReply changeOption(CollectionStore& store, CounterStore& counters, UpgradeState& state,
                        const proto::proto_updateUserEquipmentOption& body, std::uint32_t user) {
    const std::optional<Piece> piece = store.piece(user, body.unique_id());
    const std::uint32_t number = body.option_number();
    // Option numbers count from 1, so the range is tested before number - 1 is used as an index; 0
    // would otherwise wrap to a huge unsigned value. The old kind must match the piece, which
    // turns away a request based on an outdated view of it.
    if (!piece || number < 1 || number > piece->options.size() ||
        static_cast<std::uint32_t>(piece->options[number - 1].first) != body.old_kind())
        return optionReply(kUpgradeNoPiece, body.unique_id(), 0, 0.0f, 0);
    const rapidjson::Value* grade = state.tables.grades.first("grade", piece->grade);
    // A grade without a table row gives a cost of 0.
    const std::int64_t cost = grade ? TableRows::integer(*grade, "option_scroll") : 0;
    const std::int64_t held = store.itemCount(user, state.tables.optionScroll);
    if (held < cost) return optionReply(kUpgradeTooLittle, piece->uniqueId, 0, 0.0f, 0);
    // Rolled before the scrolls are taken, so that a roll without a result, marked by kind 0,
    // costs the player nothing.
    const auto [kind, value] = state.options.roll(state.engine);
    if (kind == 0) return optionReply(kUpgradeNoPiece, piece->uniqueId, 0, 0.0f, 0);
    store.setItemCount(user, state.tables.optionScroll, held - cost);
    // Keyed by the piece, so candidates of different pieces do not mix, while another roll on the
    // same piece uses the same three keys.
    counters.set(user, kWaitingKind, piece->uniqueId, kind);
    // Counters hold whole numbers, so the value is scaled and rounded: in millionths, 0.125
    // becomes 125000. Rounding rather than truncating absorbs the small error of the float.
    // Readers must divide by the same scale.
    counters.set(user, kWaitingValue, piece->uniqueId, std::llround(static_cast<double>(value) * kUpgradeValueScale));
    // Set last, because the number is what marks a candidate as waiting; by then its kind and
    // value are in place.
    counters.set(user, kWaitingNumber, piece->uniqueId, number);
    return optionReply(kUpgradeReinforceDone, piece->uniqueId, kind, value, static_cast<std::int32_t>(number));
}

// Changes one option row directly and leaves the rest of the piece alone. number goes into the
// slot condition unchanged, so slots count from 1 while the piece's options vector counts from 0.
bool writeOption(PlayerStore& players, std::uint32_t user, std::uint32_t uniqueId, std::int64_t number,
                 std::int32_t kind, float value) {
    return players.run([&](sqlite3* db) {
        Statement update(db,
                         "UPDATE equipment_options SET kind = ?1, value = ?2"
                         " WHERE user_index = ?3 AND unique_id = ?4 AND slot = ?5");
        if (!update.ready()) return false;
        update.bind(1, static_cast<std::int64_t>(kind));
        update.bindReal(2, value);
        update.bind(3, static_cast<std::int64_t>(user));
        update.bind(4, static_cast<std::int64_t>(uniqueId));
        update.bind(5, number);
        return update.step() == SQLITE_DONE;
    });
}

// Ends the option change. A nonzero keep() puts the candidate on the piece; with 0 the piece keeps
// its present option, and the reply repeats that one. The reply's result is 0 on each path.
RouteReply completeOption(PlayerStore& players, CollectionStore& store, CounterStore& counters,
                          const proto::proto_updateUserEquipmentOptionComplete& body, std::uint32_t user) {
    const std::uint32_t id = body.unique_id();
    const std::optional<Piece> piece = store.piece(user, id);
    // Uses find rather than a plain read, so that an absent candidate can be told from a stored
    // number.
    const std::optional<std::int64_t> number = counters.find(user, kWaitingNumber, id);
    std::int32_t kind = 0;
    float value = 0.0f;
    std::int32_t settled = 0;
    // With no candidate waiting the reply names no option, and the piece stays as it is.
    if (piece && number && *number >= 1 && static_cast<std::size_t>(*number) <= piece->options.size()) {
        settled = static_cast<std::int32_t>(*number);
        kind = piece->options[static_cast<std::size_t>(*number - 1)].first;
        value = piece->options[static_cast<std::size_t>(*number - 1)].second;
        if (body.keep() != 0) {
            // Kind and value must be read before the counters are erased further down. The
            // division undoes the scaling done in changeOption, so 125000 millionths become 0.125
            // again.
            kind = counters.number(user, kWaitingKind, id);
            value = static_cast<float>(static_cast<double>(counters.value(user, kWaitingValue, id)) / kUpgradeValueScale);
            writeOption(players, user, id, *number, kind, value);
        }
    }
    // Runs on each path, even when the piece is gone or the number no longer fits, so a settled or
    // stale candidate is not offered again.
    for (const std::string_view waiting : {kWaitingKind, kWaitingValue, kWaitingNumber}) counters.erase(user, waiting, id);
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_updateUserEquipmentOptionCompleteReply(fbb, 0, id, kind, value, 0, settled));
    return route_body::reply(fbb);
}

// Reports one waiting candidate at most, the first in the list. If several pieces have one, the
// next shows up after the first is completed. With none waiting, the reply is a table of default
// values rather than an error.
RouteReply waitingOption(CounterStore& counters, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(64);
    const std::vector<CounterStore::Item> waiting = counters.list(user, kWaitingNumber);
    if (waiting.empty()) {
        fbb.Finish(proto::Createproto_equipmentIncompleteOption(fbb));
    } else {
        // In a listed counter, first is the key, here the piece's unique id, and second is the
        // stored option number.
        const auto id = static_cast<std::uint32_t>(waiting.front().first);
        fbb.Finish(proto::Createproto_equipmentIncompleteOption(
            fbb, id, 0, counters.number(user, kWaitingKind, id),
            static_cast<float>(static_cast<double>(counters.value(user, kWaitingValue, id)) / kUpgradeValueScale), 0,
            static_cast<std::int32_t>(waiting.front().second)));
    }
    return route_body::reply(fbb);
}

}  // namespace

bool EquipmentUpgradeRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // Shared rather than captured by value: with a copy of the engine in each handler, every one
    // would replay the same sequence from the seed.
    auto state = std::make_shared<UpgradeState>();
    state->tables.grades = TableRows::load(data, "equipment_grade");
    state->tables.reinforces = TableRows::load(data, "equipment_reinforce");
    state->options = EquipmentOptionRoll(data);
    state->tables.holyWater = upgradeSetting(data, "reinforce_holywater");
    state->tables.optionScroll = upgradeSetting(data, "equipment_option_scroll");
    state->tables.rareScroll = upgradeSetting(data, "equipment_rare_scroll");
    state->tables.rareScroll2 = upgradeSetting(data, "equipment_rare_scroll2");
    // The maximum starts at 0, so with an empty table even a piece at level 0 is answered as being
    // at the highest level.
    for (const rapidjson::Value& row : state->tables.reinforces.rows())
        state->tables.highestReinforce = std::max(state->tables.highestReinforce, TableRows::integer(row, "r_level"));
    CollectionStore store(players);
    CounterStore counters(players);
    // completeOption needs the player store itself for writeOption, so its handler holds a pointer
    // and players must outlive the routes.
    PlayerStore* held = &players;
    std::vector<Route> added;
    added.push_back(player_route::playerBody<proto::proto_reinforceUserEquipment>(
        "v0/user/equipment/reinforceUserEquipment", "proto_reinforceUserEquipment",
        [store, state](const proto::proto_reinforceUserEquipment& body, std::uint32_t user) mutable -> std::optional<RouteReply> {
            // This test must stay ahead of reinforce, which dereferences the holdings without
            // checking them.
            if (!store.holdings(user)) return RouteReply::text(404, "no such player");
            return reinforce(store, *state, body, user);
        }));
    added.push_back(player_route::playerBody<proto::proto_upgradeUserEquipment>(
        "v0/user/equipment/upgrade", "proto_upgradeUserEquipment",
        [store, state](const proto::proto_upgradeUserEquipment& body, std::uint32_t user) mutable -> std::optional<RouteReply> {
            if (!store.holdings(user)) return RouteReply::text(404, "no such player");
            return upgradeRare(store, *state, body, user);
        }));
    added.push_back(player_route::playerBody<proto::proto_updateUserEquipmentOption>(
        "v0/user/equipment/option", "proto_updateUserEquipmentOption",
        [store, counters, state](const proto::proto_updateUserEquipmentOption& body,
                                 std::uint32_t user) mutable -> std::optional<RouteReply> {
            if (!store.holdings(user)) return RouteReply::text(404, "no such player");
            return changeOption(store, counters, *state, body, user);
        }));
    added.push_back(player_route::playerBody<proto::proto_updateUserEquipmentOptionComplete>(
        "v0/user/equipment/completeOption", "proto_updateUserEquipmentOptionComplete",
        [held, store, counters](const proto::proto_updateUserEquipmentOptionComplete& body,
                                std::uint32_t user) mutable -> std::optional<RouteReply> {
            if (!store.holdings(user)) return RouteReply::text(404, "no such player");
            return completeOption(*held, store, counters, body, user);
        }));
    // A plain read without a body. It asks only the counters, so it does not test for a resource
    // record as the other handlers do.
    added.push_back(player_route::playerRead(
        "v0/user/equipment/incompleteOption",
        [counters](const RouteRequest&, std::uint32_t user) mutable -> std::optional<RouteReply> {
            return waitingOption(counters, user);
        }));
    // Stops at the first route that is refused and leaves its message in error; routes added
    // before it are not taken back here.
    for (Route& route : added) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

// Grants what one reinforce of the start piece at level 0 costs, with extra gold. The handler sits
// on the resource read's own path and returns nothing on each path, leaving the answer to the read
// that follows.
bool EquipmentUpgradeRoutes::addStartMaterials(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                               std::string& error) {
    const TableRows pieces = TableRows::load(data, "equipment");
    const rapidjson::Value* startPiece = pieces.first("idx", EquipmentPopupRoutes::kStartPieceIndex);
    const TableRows grades = TableRows::load(data, "equipment_grade");
    // The start piece's own grade selects the cost row, so the grant follows the tables when that
    // piece changes.
    const rapidjson::Value* grade = startPiece ? grades.first("grade", TableRows::integer(*startPiece, "grade")) : nullptr;
    const TableRows reinforces = TableRows::load(data, "equipment_reinforce");
    const rapidjson::Value* first = reinforces.first("r_level", 0);
    // With the piece, its grade or the level 0 row absent there is nothing to work out, so no
    // route is added and this counts as success.
    if (!grade || !first) return true;
    const auto item = static_cast<std::int32_t>(TableRows::integer(*first, "r_item"));
    const std::int64_t count = TableRows::integer(*grade, "r_order_count");
    // Twice the gold, so that the crafts a new player tries first leave enough for the reinforce.
    const auto gold = static_cast<std::uint32_t>(2 * TableRows::integer(*grade, "r_gold"));
    PlayerStore* held = &players;
    CounterStore counters(players);
    CollectionStore store(players);
    return routes.add(
        {"GET", "v6/user/resource", "",
         [held, counters, store, item, count, gold](const RouteRequest& request) mutable -> std::optional<RouteReply> {
             const std::string& id = request.parameters.front();
             const std::optional<PlayerAccount> account = held->find(id);
             if (!account) return std::nullopt;
             const auto user = static_cast<std::uint32_t>(account->userIndex);
             // The mark belongs to the player rather than to a piece, so its key is a fixed 0.
             // Once it is set, later resource reads pass straight through.
             if (counters.find(user, kStartMaterialsGiven, 0)) return std::nullopt;
             // Makes the record with the start values; the resource read that follows keeps it.
             if (!held->readResource(id, 0)) return std::nullopt;
             // Has to come after readResource, which makes the record this reads.
             std::optional<CollectionStore::Holdings> holdings = store.holdings(user);
             if (!holdings) return std::nullopt;
             // Added to what the player already holds, because setItemCount replaces the count.
             store.setItemCount(user, item, store.itemCount(user, item) + count);
             holdings->gold += gold;
             store.setHoldings(user, *holdings);
             // Set after the grant, so the early returns above leave the player unmarked and the
             // next resource read tries again.
             counters.set(user, kStartMaterialsGiven, 0, 1);
             return std::nullopt;
         },
         1, 1},
        error);
}
