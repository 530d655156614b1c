/*
 * Answers the login's resource read and, when the route is added, sets where new accounts start.
 * The start tile is looked up once from the data tables and handed to the player store. Each
 * request then checks the account id, draws a fresh login token, has the store read the account
 * with it, and copies the result into the reply.
 */
#include "resource_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <utility>

#include "account_generated.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Longest id accepted, in bytes; a longer one gets status 400 before the store is asked.
constexpr std::size_t kLongestResourceAccountId = 128;
constexpr std::int64_t kResourceTownFieldType = 2;

// The world tile of that town: the first "worldmap" row of town type whose "f_idx" names it.
std::optional<std::pair<std::int32_t, std::int32_t>> resourceTownTile(const DataFolder& data, std::int64_t town) {
    // The table is loaded for this one search and dropped on return, which suits a call made only
    // while routes are being added.
    const TableRows world = TableRows::load(data, "worldmap");
    for (const rapidjson::Value& row : world.rows()) {
        if (TableRows::integer(row, "f_type") == kResourceTownFieldType && TableRows::integer(row, "f_idx") == town)
            return std::pair{static_cast<std::int32_t>(TableRows::integer(row, "x")),
                             static_cast<std::int32_t>(TableRows::integer(row, "y"))};
    }
    // No matching row leaves the caller to skip setting a start position.
    return std::nullopt;
}

// Tokens are positive so that the client's signed field and the header's unsigned one agree.
std::int32_t newLoginToken() {
    // Drawing a number changes the engine's state, so the lock keeps concurrent requests from
    // using it at once. Both statics are set up on first use, and the engine is seeded only then.
    static std::mutex mutex;
    static std::mt19937 engine{std::random_device{}()};
    std::lock_guard lock(mutex);
    // The range starts at 1, so 0 is never handed out as a token.
    return std::uniform_int_distribution<std::int32_t>(1, INT32_MAX)(engine);
}

// The nickname and the product list are created before the table builder, because FlatBuffers does
// not allow a string or vector to be written while a table is open.
RouteReply resourceReply(const PlayerResource& resource) {
    flatbuffers::FlatBufferBuilder fbb(256);
    const auto nickname = fbb.CreateString(resource.account.nickname);
    // An empty list is written on purpose, so the field is present in the reply rather than
    // absent.
    const auto products = fbb.CreateVector(std::vector<std::uint32_t>());
    proto::proto_userResourceBuilder reply(fbb);
    reply.add_user_index(static_cast<std::int32_t>(resource.account.userIndex));
    reply.add_login_token(resource.loginToken);
    reply.add_gold(resource.gold);
    reply.add_account_level(resource.accountLevel);
    reply.add_account_exp(resource.accountExp);
    reply.add_ruby(resource.ruby);
    reply.add_inventory_base(resource.inventoryBase);
    reply.add_inventory_extra(resource.inventoryExtra);
    reply.add_storage_base(resource.storageBase);
    reply.add_attend_day(resource.attendDay);
    reply.add_nickname(nickname);
    reply.add_field_dungeon_idx(resource.fieldDungeonIdx);
    reply.add_field_x(resource.fieldX);
    reply.add_field_y(resource.fieldY);
    reply.add_tutorial_step(resource.tutorialStep);
    reply.add_dungeon_free_count(resource.dungeonFreeCount);
    reply.add_dungeon_paid_count(resource.dungeonPaidCount);
    reply.add_overtime_ads_count(resource.overtimeAdsCount);
    reply.add_overtime_ads_left(resource.overtimeAdsLeft);
    reply.add_bought_products(products);
    // The inner Finish closes the table and yields its offset; the outer one makes that table the
    // root of the buffer.
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

}  // namespace

bool ResourceRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // A missing setting reads as 0, which stands for no start town and skips the tile search.
    const std::int64_t town = TableRows::load(data, "server_setting").setting("start_town_idx", 0);
    if (town != 0) {
        // Done before the route is added, so the position is in place before this read can be
        // answered.
        if (const auto tile = resourceTownTile(data, town)) players.setStartPosition(0, tile->first, tile->second);
    }
    return routes.add({"GET", "v6/user/resource", "",
                       [&players](const RouteRequest& request) -> std::optional<RouteReply> {
                           const std::string& id = request.parameters.front();
                           if (id.empty() || id.size() > kLongestResourceAccountId)
                               return RouteReply::text(400, "the account id is empty or too long");
                           // Each read that passes the id check draws a new token, which the store
                           // receives along with the id; the reply takes its token from the
                           // returned record.
                           const std::optional<PlayerResource> resource =
                               players.readResource(id, newLoginToken());
                           // An empty result from the store becomes a 404, and the drawn token is
                           // dropped unused.
                           if (!resource) return RouteReply::text(404, "no such account");
                           return resourceReply(*resource);
                       },
                       1, 1},
                      error);
}
