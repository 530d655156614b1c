/*
 * Serves costume try-ons and level-ups, and gives a player the start costume when the costume list
 * is read. Registration loads the costume and package tables, settles which costume is the gift,
 * and binds the handlers to stores that all work on the same PlayerStore. Try-ons and level-ups
 * first look for the player's row of the costume: a try-on needs it absent, a level-up needs it
 * present and owned.
 */
#include "costume_routes.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "collection_store.h"
#include "hero_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "counter_store.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using CostumeRow = CollectionStore::Costume;

constexpr std::int32_t kCostumeRoutesDone = 127;
// The player neither owns the costume nor has it on a try-on.
constexpr std::int32_t kCostumeRoutesNotHeld = 1;
constexpr std::int32_t kCostumeRoutesItemsShort = 5;
constexpr std::int32_t kCostumeRoutesAtMax = 20;
constexpr std::int32_t kCostumeRoutesTryOnUsed = 21;
constexpr std::int32_t kCostumeRoutesUnknown = 50;
constexpr std::int32_t kCostumeRoutesItem = 406;
constexpr std::uint32_t kCostumeRoutesStartHero = 101;
constexpr const char* kCostumeRoutesStartGiven = "start_costume";

// Finds a costume row whether it is owned or only tried on, so a caller that needs ownership must
// test the owned flag itself.
std::optional<CostumeRow> costumeRoutesHeld(CollectionStore& collection, std::uint32_t user, std::int32_t idx) {
    for (const CostumeRow& costume : collection.costumes(user)) {
        if (costume.index == idx) return costume;
    }
    return std::nullopt;
}

RouteReply costumeTryOnReply(std::int32_t result, std::int32_t seconds = 0) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateCostumeExperienceResult(fbb, result, seconds);
    });
}

// The refusals pass only a result and leave the index, level and item count at 0.
RouteReply costumeLevelReply(std::int32_t result, std::int32_t idx = 0, std::int32_t level = 0, std::int64_t items = 0) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateCostumeLevelResult(fbb, result, idx, level, static_cast<std::uint32_t>(items));
    });
}

RouteReply costumeTryOn(const TableRows& rows, CollectionStore& collection, std::uint32_t user, std::int32_t idx) {
    if (rows.first("idx", idx) == nullptr) return costumeTryOnReply(kCostumeRoutesUnknown);
    // Any row blocks the try-on, including the one an earlier try-on wrote. This also keeps an
    // owned costume from being overwritten by the level 1, unowned row below.
    if (costumeRoutesHeld(collection, user, idx)) return costumeTryOnReply(kCostumeRoutesTryOnUsed);
    CostumeRow tried;
    tried.index = idx;
    // The owned flag stays false, which is why a costume on a try-on can't be levelled up.
    tried.level = 1;
    tried.rentalSeconds = CostumeRoutes::kTryOnSeconds;
    collection.setCostume(user, tried);
    return costumeTryOnReply(kCostumeRoutesDone, CostumeRoutes::kTryOnSeconds);
}

RouteReply costumeLevelUp(const TableRows& rows, CollectionStore& collection, std::uint32_t user, std::int32_t idx) {
    const rapidjson::Value* row = rows.first("idx", idx);
    std::optional<CostumeRow> held = costumeRoutesHeld(collection, user, idx);
    // One answer covers an index missing from the table, a costume without a row and one merely
    // tried on. Past this line both row and held can be dereferenced.
    if (row == nullptr || !held || !held->owned) return costumeLevelReply(kCostumeRoutesNotHeld);
    // A stored level of 0 counts as 1, so the step factor below is never negative and the next
    // level is 2.
    const std::int32_t level = std::max(held->level, 1);
    // With a max_lv of 10, level 9 can still rise to 10, and level 10 is refused.
    if (level >= TableRows::integer(*row, "max_lv")) return costumeLevelReply(kCostumeRoutesAtMax);
    // The cost grows by price_add per level up to the cap price_max. With a start of 10, a step of
    // 5 and a cap of 30, level 1 costs 10, level 4 costs 25, and level 6 would cost 35 but is held
    // at 30.
    const std::int64_t cost = std::min(TableRows::integer(*row, "price_max"),
                                       TableRows::integer(*row, "price_start") +
                                           TableRows::integer(*row, "price_add") * (level - 1));
    const std::int64_t items = collection.itemCount(user, kCostumeRoutesItem);
    if (items < cost) return costumeLevelReply(kCostumeRoutesItemsShort);
    // The items are taken before the level is written, so if this write fails the costume keeps
    // its level. The player then gets the same answer as for too few items.
    if (!collection.setItemCount(user, kCostumeRoutesItem, items - cost)) return costumeLevelReply(kCostumeRoutesItemsShort);
    held->level = level + 1;
    // Writes back the row read above with just its level changed, so the ownership and the try-on
    // time keep their values.
    collection.setCostume(user, *held);
    return costumeLevelReply(kCostumeRoutesDone, idx, held->level, items - cost);
}

}  // namespace

bool CostumeRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const TableRows rows = TableRows::load(data, "character_costume");
    const TableRows packages = TableRows::load(data, "shop_package");
    // The start hero's first costume that is neither sold in the town nor the first reward of a package.
    std::optional<std::int32_t> startCostume;
    for (const rapidjson::Value& row : rows.rows()) {
        const std::int64_t idx = TableRows::integer(row, "idx");
        // The price test comes before the package lookup, so packages are searched only for
        // unpriced costumes of the start hero.
        if (TableRows::integer(row, "character_id") != kCostumeRoutesStartHero || TableRows::integer(row, "price") > 0 ||
            packages.first("item_idx1", idx) != nullptr)
            continue;
        startCostume = static_cast<std::int32_t>(idx);
        break;
    }
    // Without a qualifying costume the gift route is left out, and the two routes below are still
    // added.
    if (startCostume) {
        const std::int32_t given = *startCostume;
        // The costumes are read at login before the resource record may exist, so the gift asks
        // only for the account.
        CollectionStore store(players);
        CounterStore counters(players);
        // The handler returns no reply on any path; it only writes the gift. It is mutable because
        // the store's methods are not const.
        Route gift = player_route::playerRead(
            "v2/user/hero/costume",
            [&players, store, counters, given](const RouteRequest&, std::uint32_t user) mutable -> std::optional<RouteReply> {
                // The counter marks the gift as given. Without it, each later read would put the
                // costume back to level 1 and reset the item count.
                if (!players.hasUser(user) || counters.find(user, kCostumeRoutesStartGiven, 0)) return std::nullopt;
                CostumeRow owned;
                owned.index = given;
                owned.level = 1;
                owned.owned = true;
                // The mark is set only once both writes succeed, so a failure leaves the gift to
                // be tried again at the next read. A repeat doesn't pile up items, because the
                // count is set and not added to.
                if (store.setCostume(user, owned) && store.setItemCount(user, kCostumeRoutesItem, kStartCostumeItems))
                    counters.set(user, kCostumeRoutesStartGiven, 0, 1);
                return std::nullopt;
            });
        if (!routes.add(std::move(gift), error)) return false;
    }
    CollectionStore collection(players);
    // The handlers capture rows and collection by value, since both locals end with this call. The
    // copied collection still refers to players, which must therefore outlive the routes.
    std::vector<Route> costumeRoutes = {
        player_route::playerBody<proto::proto_updateCostumeExperience>(
            "v0/user/hero/costume/updateExperience", "proto_updateCostumeExperience",
            [rows, collection](const proto::proto_updateCostumeExperience& body, std::uint32_t user) mutable {
                return costumeTryOn(rows, collection, user, static_cast<std::int32_t>(body.costume_index()));
            }),
        player_route::playerBody<proto::proto_updateCostumeLevel>(
            "v1/user/hero/costume/updateCostumeLevel", "proto_updateCostumeLevel",
            [rows, collection](const proto::proto_updateCostumeLevel& body, std::uint32_t user) mutable {
                return costumeLevelUp(rows, collection, user, static_cast<std::int32_t>(body.costume_index()));
            }),
    };
    // Stops at the first route the table refuses, leaving the ones after it unadded.
    for (Route& route : costumeRoutes) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
