/*
 * Sells hero levels for potions and gold and switches heroes between their normal and legend
 * forms. The level, cap and legend tables are loaded once and copied into the handlers, which read
 * and save heroes through the collection store. A level-up is priced as a whole before anything is
 * charged, so a request for several levels is either granted in full or refused. Two paths share
 * the same level-up handler.
 */
#include "hero_growth_routes.h"

#include <flatbuffers/flatbuffers.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "collection_store.h"
#include "hero_generated.h"
#include "hero_state_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using Hero = CollectionStore::Hero;

constexpr std::uint8_t kLevelDone = 0;
// Also the answer for a stored hero whose level is still 0.
constexpr std::uint8_t kLevelNotOwned = 1;
// Too few potions or too little gold, no row for a level, or past the level cap.
constexpr std::uint8_t kLevelRefused = 2;
constexpr std::int32_t kLegendDone = 127;
// Given for a hero the player lacks, and for the legend form when it has not been acquired.
constexpr std::int32_t kLegendLocked = 5;
// The hero has no row in the legend table, so it has no legend form to take.
constexpr std::int32_t kLegendMissing = 50;
constexpr std::int32_t kGoldGoods = 1;
// The potion when the settings name none.
constexpr std::int64_t kDefaultPotion = 10001;

// Sums over all the levels asked for, in 64 bits.
struct LevelCost {
    std::int64_t potions = 0;
    std::int64_t gold = 0;
};

// What raising a hero `count` levels from `level` costs; empty past the rows or the cap.
std::optional<LevelCost> levelCost(const TableRows& costs, const TableRows& caps, const Hero& hero, std::uint32_t count) {
    // The cap belongs to the hero's evolution; without a row for it there is no cap. With
    // max_level 20, a hero at 18 may gain 2 levels, but 3 would make 21 and is refused. The sum is
    // made in 64 bits so that a huge count cannot wrap below the cap.
    if (const rapidjson::Value* cap = caps.first("level", hero.evolution)) {
        if (hero.level + static_cast<std::int64_t>(count) > TableRows::integer(*cap, "max_level")) return std::nullopt;
    }
    LevelCost cost;
    // Each row prices the step away from its level: 3 levels from 5 add up rows 5, 6 and 7. The
    // first missing row ends the loop, which also bounds it for a huge count.
    for (std::int64_t level = hero.level; level < hero.level + static_cast<std::int64_t>(count); ++level) {
        const rapidjson::Value* row = costs.first("level", level);
        if (row == nullptr) return std::nullopt;
        cost.potions += TableRows::integer(*row, "count");
        cost.gold += TableRows::integer(*row, "gold");
    }
    return cost;
}

std::vector<Route> heroGrowthRoutes(const DataFolder& data, PlayerStore& players) {
    CollectionStore collection(players);
    const TableRows costs = TableRows::load(data, "character_data_exp");
    const TableRows caps = TableRows::load(data, "character_data_maxlevel");
    const TableRows legends = TableRows::load(data, "legend_character");
    const std::int32_t potion = HeroGrowthRoutes::levelUpPotion(data);
    // Captures the tables and the store by value, so they outlive this function; only players is
    // held by reference.
    const auto levelUp = [collection, costs, caps, potion, &players](const proto::proto_increaseHeroExpUsingMedicine_v1& body,
                                                                    std::uint32_t user) mutable {
        std::optional<Hero> hero = collection.hero(user, body.hero_id());
        std::uint8_t result = kLevelDone;
        if (!hero || hero->level <= 0) {
            // Without this case a count of 0 would cost nothing and be answered as a successful
            // level-up.
            result = kLevelNotOwned;
        } else if (body.count() == 0) {
            result = kLevelRefused;
        } else {
            const std::optional<LevelCost> cost = levelCost(costs, caps, *hero, body.count());
            const town_rewards::Currency potions{true, potion};
            const town_rewards::Currency gold{false, kGoldGoods};
            // Both holdings are tested before either is charged, so a player short of gold loses
            // no potions.
            if (!cost || town_rewards::held(players, user, potions) < cost->potions ||
                town_rewards::held(players, user, gold) < cost->gold) {
                result = kLevelRefused;
            } else {
                town_rewards::charge(players, user, potions, cost->potions);
                town_rewards::charge(players, user, gold, cost->gold);
                hero->level += static_cast<std::int32_t>(body.count());
                collection.saveHero(user, *hero);
            }
        }
        // Read after any charge, so the reply shows what is left, or the unchanged number when
        // refused.
        const auto left = static_cast<std::int32_t>(collection.itemCount(user, potion));
        flatbuffers::FlatBufferBuilder fbb(64);
        fbb.Finish(proto::Createproto_heroLevelUpResult(fbb, result, hero ? hero->level : 0, left, collection.gold(user)));
        return route_body::reply(fbb);
    };
    return {
        playerBody<proto::proto_increaseHeroExpUsingMedicine_v1>(
            "v0/user/hero/increaseHeroExpUsingMedicine", "proto_increaseHeroExpUsingMedicine_v1", levelUp),
        playerBody<proto::proto_increaseHeroExpUsingMedicine_v1>(
            "v1/user/hero/increaseHeroManyLevelUp", "proto_increaseHeroExpUsingMedicine_v1", levelUp),
        playerBody<proto::proto_updateLegendHero>(
            "v0/user/hero/updateLegendHero", "proto_updateLegendHero",
            [collection, legends](const proto::proto_updateLegendHero& body, std::uint32_t user) mutable {
                std::optional<Hero> hero = collection.hero(user, body.hero_id());
                const bool toLegend = body.legend() != 0;
                std::int32_t result = kLegendDone;
                // Going back to the normal form needs only the hero itself; both the acquired mark
                // and the legend row are asked for the legend form alone.
                if (!hero || (toLegend && !hero->legendAcquired)) {
                    result = kLegendLocked;
                } else if (toLegend && legends.first("id", hero->id) == nullptr) {
                    result = kLegendMissing;
                } else {
                    hero->legend = toLegend;
                    collection.saveHero(user, *hero);
                }
                flatbuffers::FlatBufferBuilder fbb(32);
                fbb.Finish(proto::Createproto_updateLegendHeroResult(fbb, result));
                return route_body::reply(fbb);
            }),
    };
}

}  // namespace

// Used by the hero list as well, so that the potions given at the start are the ones a level-up
// takes.
std::int32_t HeroGrowthRoutes::levelUpPotion(const DataFolder& data) {
    return static_cast<std::int32_t>(TableRows::load(data, "setting").setting("levelup_potion", kDefaultPotion));
}

// Stops at the first route the table refuses and reports that as failure.
bool HeroGrowthRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    for (Route& route : heroGrowthRoutes(data, players)) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
