/*
 * Registers the route that raises a hero by one evolution. The cost rows are loaded once, at
 * registration, and the handler keeps its own copy of them. A request looks up the price, checks
 * pieces and gold together, and only then charges the gold, saves the hero and opens the offers.
 * Each outcome is answered with the hero's evolution and pieces and the player's gold as they
 * stand afterwards.
 */
#include "hero_evolution_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>

#include "collection_store.h"
#include "hero_state_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"
#include "timed_offers.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EvolvedHero = CollectionStore::Hero;

constexpr std::uint8_t kEvolveDone = 0;
// Too few pieces or too little gold.
constexpr std::uint8_t kEvolveShort = 5;
// No row for the hero's evolution: it is at its highest.
constexpr std::uint8_t kEvolveAtTop = 20;
constexpr std::int32_t kEvolveGoldGoods = 1;

}  // namespace

bool HeroEvolutionRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    CollectionStore collection(players);
    const TableRows costs = TableRows::load(data, "character_data_evolution");
    return routes.add(
        player_route::playerBody<proto::proto_evolveHero>(
            "v0/user/hero/evolveHero", "proto_evolveHero",
            [collection, costs, &players, offers = TimedOffers(data, players)](const proto::proto_evolveHero& body,
                                                                               std::uint32_t user) mutable {
                // A hero not recruited yet has no pieces of its own and is recruited by evolving.
                EvolvedHero hero = collection.hero(user, body.hero_id()).value_or(EvolvedHero{body.hero_id()});
                std::uint8_t result = kEvolveDone;
                // A data folder without evolution rows charges nothing; with rows, the evolution
                // without one is the highest.
                const bool priced = !costs.rows().Empty();
                // The row is found by the evolution the hero has now, not the one it will reach:
                // going from 2 to 3 is priced by the row of level 2.
                const rapidjson::Value* cost = priced ? costs.first("level", hero.evolution) : nullptr;
                const town_rewards::Currency gold{false, kEvolveGoldGoods};
                const std::int64_t pieces = cost ? TableRows::integer(*cost, "piece") : 0;
                const std::int64_t price = cost ? TableRows::integer(*cost, "gold") : 0;
                if (priced && cost == nullptr) {
                    result = kEvolveAtTop;
                } else if (static_cast<std::int64_t>(hero.piece) < pieces || town_rewards::held(players, user, gold) < price) {
                    // Pieces and gold are compared before anything is taken, so a refusal leaves
                    // both untouched.
                    result = kEvolveShort;
                } else {
                    if (price > 0) town_rewards::charge(players, user, gold, price);
                    // The count is unsigned; the comparison above ensures that it covers the
                    // price, so it does not wrap.
                    hero.piece -= static_cast<std::uint32_t>(pieces);
                    // This is what recruits a hero: the level-up route treats a level below 1 as
                    // not owned.
                    if (hero.level < 1) hero.level = 1;
                    ++hero.evolution;
                    collection.saveHero(user, hero);
                    // Opened after the hero is saved, so a refused evolution opens no offer.
                    offers.open(user, TimedOffers::kHeroEvolved);
                    offers.open(user, TimedOffers::kGoodsGained);
                }
                flatbuffers::FlatBufferBuilder fbb(64);
                fbb.Finish(proto::Createproto_evolveHeroResult(fbb, result, body.hero_id(), collection.gold(user),
                                                               hero.piece, hero.evolution));
                return route_body::reply(fbb);
            }),
        error);
}
