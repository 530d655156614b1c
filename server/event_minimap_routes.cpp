/*
 * Serves the board of a tile event and lets the player choose its main reward. The tables and the
 * event's seconds are loaded once into a shared object that both route handlers hold; progress is
 * read from the event store for each request. The read joins the tile rows with the player's
 * cleared marks, while the choice checks the reward row and the reward state before it stores
 * anything. A stored choice then shows in the next board read.
 */
#include "event_minimap_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "event_minimap_generated.h"
#include "event_reward_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::ownRead;
using player_route::playerBody;

constexpr std::int32_t kMinimapOk = 127;
// Also the answer for a reward row that exists but whose type is not 0.
constexpr std::int32_t kMinimapNoSuchReward = 13;
constexpr std::int32_t kMinimapRewardDone = 10;
// The event whose row opens the board.
constexpr std::int64_t kMinimapEvent = 38;
constexpr std::size_t kMinimapTiles = 35;

struct MinimapData {
    MinimapData(const DataFolder& folder, PlayerStore& store)
        : events(store),
          tiles(TableRows::load(folder, "event_minimap_tile")),
          rewards(TableRows::load(folder, "event_minimap_reward")) {
        const TableRows standing = TableRows::load(folder, "standing_event");
        // Taken once at construction, so players are sent the same seconds whenever they ask.
        // Without a standing row they stay 0; a negative value is raised to 0 because the unsigned
        // cast would turn -1 into 4294967295.
        if (const rapidjson::Value* row = standing.first("eventidx", kMinimapEvent))
            seconds =
                static_cast<std::uint32_t>(std::max<std::int64_t>(0, TableRows::integer(*row, "seconds")));
    }
    EventStore events;
    TableRows tiles;
    TableRows rewards;
    std::uint32_t seconds = 0;
};
using MinimapState = std::shared_ptr<MinimapData>;

RouteReply readBoard(MinimapData& data, std::uint32_t user) {
    std::vector<proto::minimap_tile_state> board;
    for (const rapidjson::Value& row : data.tiles.rows()) {
        // Tested before a tile is added: 40 rows give 35 tiles, 20 rows give 20.
        if (board.size() >= kMinimapTiles) break;
        const std::int64_t idx = TableRows::integer(row, "idx");
        board.emplace_back(static_cast<std::int32_t>(idx),
                           data.events.hasMark(user, "minimap_cleared", {idx, 0, 0}));
    }
    flatbuffers::FlatBufferBuilder fbb(512);
    const auto info = proto::Createproto_minimapInfoDirect(
        fbb, static_cast<std::int32_t>(data.events.value(user, "minimap_stage", 1)),
        static_cast<std::int32_t>(data.events.value(user, "minimap_main_reward")),
        static_cast<std::int32_t>(data.events.value(user, "minimap_main_reward_state")), &board,
        data.seconds);
    fbb.Finish(proto::Createproto_readMiniMapEventReply(fbb, info));
    return route_body::reply(fbb);
}

// The order of the checks picks the answer: an unsuitable reward gets 13 even when the main reward
// is already won. While the reward state is 0 the player may choose again, and the new choice
// replaces the stored one.
RouteReply choose(MinimapData& data, std::uint32_t user, std::uint32_t reward) {
    std::int32_t result = kMinimapOk;
    const rapidjson::Value* row = data.rewards.first("idx", reward);
    if (row == nullptr || TableRows::integer(*row, "type") != 0) {
        result = kMinimapNoSuchReward;
    } else if (data.events.value(user, "minimap_main_reward_state") != 0) {
        // A reward already won is not changed any more.
        result = kMinimapRewardDone;
    } else {
        data.events.setValue(user, "minimap_main_reward", reward);
    }
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_selectRewardMiniMapEventReply(fbb, result));
    return route_body::reply(fbb);
}

}  // namespace

bool EventMinimapRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players,
                             std::string& error) {
    // Both handlers hold this pointer, so the tables live as long as either route does.
    auto data = std::make_shared<MinimapData>(folder, players);
    return routes.add(
               ownRead("v0/user/event/readMiniMapEvent",
                       [data](const RouteRequest&, std::uint32_t user) { return readBoard(*data, user); }),
               error) &&
           routes.add(playerBody<proto::proto_selectRewardMiniMapEvent>(
                          "v0/user/event/selectRewardMiniMapEvent", "proto_selectRewardMiniMapEvent",
                          [data](const proto::proto_selectRewardMiniMapEvent& body,
                                 std::uint32_t user) -> std::optional<RouteReply> {
                              return choose(*data, user, body.main_reward());
                          }),
                      error);
}
