/*
 * Prices the kills of a tile request and credits them, with one handler template serving both the
 * list and the single request. The answer object supplies what differs between them: the number of
 * kills, the price and the reply layout. A request loads the account, is priced under the engine's
 * lock, stores the raised account, counts the kills and then pays the drops. That order matters,
 * because the drops may add to the gold just stored. Each route has its own random engine, shared
 * by its requests.
 */
#include "tile_reward_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "player_account.h"
#include "quest_progress.h"
#include "route_body.h"
#include "sql_statement.h"
#include "table_rows.h"
#include "tile_reward_generated.h"
#include "town_rewards.h"
#include "town_store.h"
#include "weighted_draw.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The price comes from the first "worldmap" row whose f_type is 1; later rows with that type are
// not looked at.
constexpr std::int64_t kWorldFieldType = 1;
// A field row lists up to ten drops ("d_type1".."d_type10" with their index, count and chance).
constexpr int kTileDropSlots = 10;
// Both routes start their own engine from this seed.
constexpr std::uint32_t kTileDropSeed = 51;

// What a kill of each unit kind is worth, in multiples of the field's drop: 0 plain, 1 dungeon
// floor, 2 dungeon boss, 4 middle and 5 large monsters.
std::int64_t tileKillWeight(std::uint8_t unitType) {
    // Kinds 0 and 1 and unknown ones are worth 1. With a d_gold of 10, kills of kinds 0, 2 and 4
    // give 10 + 50 + 20 = 80 gold.
    switch (unitType) {
        case 2: return 5;
        case 4: return 2;
        case 5: return 3;
        default: return 1;
    }
}

// Left at its defaults it is the price of nothing, which is what a missing field row or a missing
// kill list gives. The request then still succeeds with 0 gold.
struct TilePrice {
    std::int64_t gold = 0;
    std::int64_t exp = 0;
    // The drops won, one line per reward kind and index.
    std::vector<TownStore::Reward> drops;
};

// Joins a drop to the line with the same type and index, or adds a new line, so the list keeps the
// order in which rewards were first won.
void addTileDrop(std::vector<TownStore::Reward>& drops, const TownStore::Reward& drop) {
    for (TownStore::Reward& held : drops) {
        if (held.type != drop.type || held.index != drop.index) continue;
        // The sum is made in 64 bits and held at INT32_MAX, as a 32-bit sum could overflow:
        // 2147483000 + 1000 becomes 2147483647.
        held.count = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{held.count} + drop.count, INT32_MAX));
        return;
    }
    drops.push_back(drop);
}

// Each paid kill rolls every drop of the field once against its chance.
void rollTileDrops(const rapidjson::Value& field, std::mt19937& engine, std::vector<TownStore::Reward>& drops) {
    // The roll lies in 0 up to but not including 1, so d_prob is a fraction: 0.25 wins about one
    // kill in four, and 1 wins on every roll.
    std::uniform_real_distribution<double> roll(0.0, 1.0);
    for (int slot = 1; slot <= kTileDropSlots; ++slot) {
        const std::string n = std::to_string(slot);
        const TownStore::Reward drop{static_cast<std::int32_t>(TableRows::integer(field, ("d_type" + n).c_str())),
                                     static_cast<std::int32_t>(TableRows::integer(field, ("d_idx" + n).c_str())),
                                     static_cast<std::int32_t>(TableRows::integer(field, ("d_cnt" + n).c_str()))};
        // A slot without a type or count is skipped before the roll, so it uses up no random
        // number.
        if (drop.type <= 0 || drop.count <= 0) continue;
        const double chance = TableRows::number(field, ("d_prob" + n).c_str());
        if (chance > 0.0 && roll(engine) < chance) addTileDrop(drops, drop);
    }
}

TilePrice tilePriceOf(const TableRows& fields, std::span<const std::uint8_t> kinds, std::mt19937& engine) {
    TilePrice price;
    const rapidjson::Value* field = fields.first("f_type", kWorldFieldType);
    if (field == nullptr) return price;
    // Pays the first kills of the list up to the limit: with 70 kinds sent, the last 6 earn no
    // gold, experience or drops.
    const std::size_t paid = std::min<std::size_t>(kinds.size(), TileRewardRoutes::kMaxRewardedKills);
    for (std::size_t i = 0; i < paid; ++i) {
        const std::int64_t weight = tileKillWeight(kinds[i]);
        // The weight multiplies gold and experience but not the drops, which a boss rolls once
        // like a plain monster.
        price.gold += TableRows::integer(*field, "d_gold") * weight;
        price.exp += TableRows::integer(*field, "d_exp") * weight;
        rollTileDrops(*field, engine, price.drops);
    }
    return price;
}

// Credits the price and counts the kills toward the kill achievement; the reply gets the gold
// gained, the drops won (kept in the player's holdings) and the account after it.
template <class Body, class Answer>
Route tileRewardRoute(const char* path, const char* table, PlayerStore& players, TableRows fields, TableRows levels,
                      TableRows equipment, Answer answer) {
    // The engine holds a mutex and cannot be copied, but the routes are copied into the vector in
    // add. The shared pointer lets the copies of a handler use one engine and one lock.
    auto engine = std::make_shared<weighted_draw::LockedEngine>(kTileDropSeed);
    return {"POST", path, table,
            [&players, fields = std::move(fields), levels = std::move(levels), equipment = std::move(equipment), answer,
             engine](const RouteRequest& request) -> std::optional<RouteReply> {
                const Body& body = *route_body::of<Body>(request);
                const std::uint32_t user = route_body::userOf(body);
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                std::optional<player_account::Account> account = player_account::find(players, user);
                if (!account) return RouteReply::text(404, "no resource record for the user");
                // A draw changes the engine, so requests running at once must take turns. The lock
                // ends with the pricing and is not held during the store's writes.
                const TilePrice price = [&] {
                    const std::lock_guard<std::mutex> hold(engine->mutex);
                    return answer.price(body, fields, engine->engine);
                }();
                // This changes the local copy of the account; nothing is kept until store is
                // called below.
                account->gold += price.gold;
                player_account::raise(*account, price.exp, levels);
                // The order is fixed by the ||: if the account is not stored, the kills are not
                // counted, and if either step fails, no drops are paid.
                if (!player_account::store(players, user, *account) ||
                    !quest_progress::addCount(players, user, quest_progress::kAchievementFamily,
                                              quest_progress::kKillAchievement, answer.kills(body)))
                    return RouteReply::text(500, "the store refused");
                flatbuffers::FlatBufferBuilder fbb(128);
                // After the account is stored, so the drops' goods add to the gold just written.
                const auto drops = town_rewards::payAllKeepingPieces(fbb, players, user, price.drops,
                                                                     [&equipment](std::int32_t index) {
                                                                         return town_rewards::equipmentGradeOf(equipment, index);
                                                                     });
                // FlatBuffers does not allow one table to be built inside another, so drops and
                // exp are finished before the reply table is started.
                const auto exp = proto::Createproto_tileAccountExp(fbb, static_cast<std::uint32_t>(account->level),
                                                                   static_cast<std::uint32_t>(account->exp));
                // The gold sent is what the kills earned; gold won as a drop is reported among the
                // drops.
                fbb.Finish(answer.reply(fbb, body, static_cast<std::int32_t>(price.gold), drops, exp));
                return route_body::reply(fbb);
            }};
}

struct TileListAnswer {
    std::int64_t kills(const proto::proto_acquireTileRewardList& body) const {
        return body.unit_types() != nullptr ? static_cast<std::int64_t>(body.unit_types()->size()) : 0;
    }
    TilePrice price(const proto::proto_acquireTileRewardList& body, const TableRows& fields, std::mt19937& engine) const {
        const auto* kinds = body.unit_types();
        // A list left out of the request is null, not empty, and has to be caught before data() is
        // called. The price is then zero, as kills is.
        if (kinds == nullptr) return {};
        // The span looks straight into the request's bytes, which outlast this call.
        return tilePriceOf(fields, std::span<const std::uint8_t>(kinds->data(), kinds->size()), engine);
    }
    auto reply(flatbuffers::FlatBufferBuilder& fbb, const proto::proto_acquireTileRewardList&, std::int32_t gold,
               flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> drops,
               flatbuffers::Offset<proto::proto_tileAccountExp> exp) const {
        return proto::Createproto_acquireTileRewardListReply(fbb, gold, 0, drops, exp);
    }
};

struct TileSingleAnswer {
    std::int64_t kills(const proto::proto_acquireTileReward&) const { return 1; }
    TilePrice price(const proto::proto_acquireTileReward& body, const TableRows& fields, std::mt19937& engine) const {
        const std::uint8_t kind = body.unit_type();
        // Treats the one kill as a list of length 1, so both requests share one pricing. The span
        // points at the local kind, which lives until the call returns.
        return tilePriceOf(fields, std::span<const std::uint8_t>(&kind, 1), engine);
    }
    auto reply(flatbuffers::FlatBufferBuilder& fbb, const proto::proto_acquireTileReward& body, std::int32_t gold,
               flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> drops,
               flatbuffers::Offset<proto::proto_tileAccountExp> exp) const {
        return proto::Createproto_acquireTileRewardReply(fbb, body.unit_type(), gold, 0, drops, exp);
    }
};

}  // namespace

// Loads the three tables once, when the routes are added, and gives them to both handlers, so a
// request does not load them again.
bool TileRewardRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const TableRows fields = TableRows::load(data, "worldmap");
    const TableRows levels = TableRows::load(data, "account");
    const TableRows equipment = TableRows::load(data, "equipment");
    std::vector<Route> all = {
        tileRewardRoute<proto::proto_acquireTileRewardList>("v2/user/tile/acquireTileRewardList",
                                                            "proto_acquireTileRewardList", players, fields, levels,
                                                            equipment, TileListAnswer{}),
        tileRewardRoute<proto::proto_acquireTileReward>("v0/user/tile/acquireTileReward", "proto_acquireTileReward",
                                                        players, fields, levels, equipment, TileSingleAnswer{}),
    };
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
