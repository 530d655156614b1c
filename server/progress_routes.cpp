#include "progress_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "common_generated.h"
#include "event_generated.h"
#include "progress_store.h"
#include "timers_generated.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Tile = ProgressStore::Tile;

constexpr std::int32_t kSucceeded = 127;
// "Nothing to claim" of the lap-time claim.
constexpr std::int32_t kNoLapToClaim = 8;
// Longer tutorial lists are refused rather than stored.
constexpr std::size_t kLongestTutorialList = 4096;

RouteReply replyOf(flatbuffers::FlatBufferBuilder& fbb) {
    return {200, std::string(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize()),
            "application/octet-stream"};
}

RouteReply unreadReply() {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_unreadReply(fbb));
    return replyOf(fbb);
}

RouteReply refused(const char* why) { return RouteReply::text(400, why); }

template <class Table>
const Table* progressBody(const RouteRequest& request) {
    // The route verified the body before the handler runs.
    return flatbuffers::GetRoot<Table>(request.body.data());
}

// The user index of a read: its one path parameter, in decimal.
std::optional<std::uint32_t> userOfPath(const RouteRequest& request) {
    if (request.parameters.empty()) return std::nullopt;
    const std::string& text = request.parameters[0];
    std::uint32_t user = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), user);
    if (error != std::errc() || end != text.data() + text.size() || user == 0) return std::nullopt;
    return user;
}

// The user index of a body: its header's; none for a body sent before the player had one.
template <class Table>
std::optional<std::uint32_t> userOfBody(const Table& body) {
    if (body.header() == nullptr || body.header()->user_index() == 0) return std::nullopt;
    return body.header()->user_index();
}

std::int32_t signedOf(std::uint32_t value) { return static_cast<std::int32_t>(value); }

RouteReply tileList(const std::vector<Tile>& tiles, bool contentLockReply) {
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<proto::proto_userTileInfo> entries;
    entries.reserve(tiles.size());
    for (const Tile& tile : tiles) {
        entries.emplace_back(
            tile.x, tile.y, tile.state, tile.lapTime, static_cast<std::uint8_t>(tile.tiers[0]),
            static_cast<std::uint8_t>(tile.tiers[1]), static_cast<std::uint8_t>(tile.tiers[2]));
    }
    const auto vector = fbb.CreateVectorOfStructs(entries);
    if (contentLockReply) {
        fbb.Finish(proto::Createproto_contentLockTileOpenReply(fbb, vector));
    } else {
        fbb.Finish(proto::Createproto_readTileInfoReply(fbb, vector));
    }
    return replyOf(fbb);
}

RouteReply emptyEventList() {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_eventListReply(
        fbb, fbb.CreateVector(std::vector<flatbuffers::Offset<proto::proto_eventInfo>>())));
    return replyOf(fbb);
}

proto::proto_contentsTimerInfo timerEntry(const ProgressStore::Timer& timer) {
    return {static_cast<std::uint8_t>(timer.type), timer.useCount, timer.coolTime, timer.totalTime};
}

// A read answered whatever it names, once its user parameter is sound.
Route userRead(const char* path, RouteReply (*answer)()) {
    return {"GET",
            path,
            "",
            [answer](const RouteRequest& request) -> std::optional<RouteReply> {
                if (!userOfPath(request)) return refused("the user index is not a number");
                return answer();
            },
            1,
            1};
}

std::vector<Route> worldRoutes(ProgressStore store) {
    std::vector<Route> routes;
    routes.push_back({"GET", "v1/user/tile", "",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const std::optional<std::uint32_t> user = userOfPath(request);
                          if (!user) return refused("the user index is not a number");
                          return tileList(store.tiles(*user), false);
                      },
                      1, 1});
    routes.push_back({"POST", "v0/user/resource/saveCurrentPosition", "proto_saveCurrentPosition",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const auto* body = progressBody<proto::proto_saveCurrentPosition>(request);
                          const std::optional<std::uint32_t> user = userOfBody(*body);
                          if (!user) return refused("the request carries no user index");
                          store.savePosition(*user, signedOf(body->dungeon_index()), signedOf(body->x()),
                                             signedOf(body->y()));
                          // Tiles of the world map only: a dungeon floor is no tile.
                          if (body->tile_state() != 0 && body->dungeon_index() == 0)
                              store.enterTile(*user, signedOf(body->x()), signedOf(body->y()),
                                              signedOf(body->tile_state()));
                          return unreadReply();
                      }});
    routes.push_back({"POST", "v0/user/tile/updateUserTileLapTime", "proto_updateUserTileLapTime",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const auto* body = progressBody<proto::proto_updateUserTileLapTime>(request);
                          const std::optional<std::uint32_t> user = userOfBody(*body);
                          if (!user) return refused("the request carries no user index");
                          store.recordLap(*user, signedOf(body->x()), signedOf(body->y()),
                                          signedOf(body->lap_time_ms()));
                          return unreadReply();
                      }});
    routes.push_back({"POST", "v0/user/tile/getUserTileLapTimeReward", "proto_getUserTileLapTimeReward",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const auto* body = progressBody<proto::proto_getUserTileLapTimeReward>(request);
                          const std::optional<std::uint32_t> user = userOfBody(*body);
                          if (!user) return refused("the request carries no user index");
                          if (body->level() < 1 || body->level() > 3)
                              return refused("the tier is not 1 to 3");
                          store.markTier(*user, signedOf(body->x()), signedOf(body->y()),
                                         static_cast<int>(body->level()));
                          return unreadReply();
                      }});
    routes.push_back({"POST", "v1/user/tile/rewardUserTileLapTime", "proto_rewardUserTileLapTime",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const auto* body = progressBody<proto::proto_rewardUserTileLapTime>(request);
                          const std::optional<std::uint32_t> user = userOfBody(*body);
                          if (!user) return refused("the request carries no user index");
                          const std::optional<Tile> tile =
                              store.tile(*user, signedOf(body->x()), signedOf(body->y()));
                          flatbuffers::FlatBufferBuilder fbb(32);
                          fbb.Finish(proto::Createproto_rewardTileLapTimeReply(
                              fbb, tile && tile->lapTime > 0 ? kSucceeded : kNoLapToClaim));
                          return replyOf(fbb);
                      }});
    routes.push_back(userRead("v0/user/tile/readUserOfflineHunt", unreadReply));
    routes.push_back({"POST", "v1/user/tile/updateUserOfflineHunt", "proto_updateUserOfflineHunt",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const auto* body = progressBody<proto::proto_updateUserOfflineHunt>(request);
                          const std::optional<std::uint32_t> user = userOfBody(*body);
                          if (!user) return refused("the request carries no user index");
                          store.saveOfflineHunt(*user, signedOf(body->x()), signedOf(body->y()));
                          return unreadReply();
                      }});
    // The local server's content locks open no tiles: the reply says nothing was opened.
    routes.push_back({"POST", "v0/user/tile/contentLockTileOpen", "proto_contentLockTileOpen",
                      [](const RouteRequest&) -> std::optional<RouteReply> { return tileList({}, true); }});
    return routes;
}

std::vector<Route> timerRoutes(ProgressStore store) {
    std::vector<Route> routes;
    routes.push_back({"POST", "v0/user/resource/getSecondOfAllUpdateDate", "proto_getSecondOfAllUpdateDate",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const auto* body = progressBody<proto::proto_getSecondOfAllUpdateDate>(request);
                          const std::optional<std::uint32_t> user = userOfBody(*body);
                          if (!user) return refused("the request carries no user index");
                          std::vector<proto::proto_timerSecondsInfo> entries;
                          for (const ProgressStore::Timer& timer : store.timers(*user))
                              entries.emplace_back(static_cast<std::uint8_t>(timer.type), timer.coolTime);
                          flatbuffers::FlatBufferBuilder fbb(128);
                          const auto timers = fbb.CreateVectorOfStructs(entries);
                          proto::proto_getSecondOfAllUpdateDateReplyBuilder reply(fbb);
                          reply.add_timers(timers);
                          fbb.Finish(reply.Finish());
                          return replyOf(fbb);
                      }});
    routes.push_back({"GET", "v1/user/resource/beforeAdsAll", "",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const std::optional<std::uint32_t> user = userOfPath(request);
                          if (!user) return refused("the user index is not a number");
                          std::vector<proto::proto_contentsTimerInfo> entries;
                          for (const ProgressStore::Timer& timer : store.timers(*user))
                              entries.push_back(timerEntry(timer));
                          flatbuffers::FlatBufferBuilder fbb(128);
                          fbb.Finish(
                              proto::Createproto_beforeAdsAllReply(fbb, fbb.CreateVectorOfStructs(entries)));
                          return replyOf(fbb);
                      },
                      1, 1});
    routes.push_back({"POST", "v1/user/resource/beforeAds", "proto_beforeAds",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const auto* body = progressBody<proto::proto_beforeAds>(request);
                          const std::optional<std::uint32_t> user = userOfBody(*body);
                          if (!user) return refused("the request carries no user index");
                          const std::optional<ProgressStore::Timer> timer =
                              store.timer(*user, body->resource_time_type());
                          flatbuffers::FlatBufferBuilder fbb(64);
                          proto::proto_beforeAdsReplyBuilder reply(fbb);
                          std::optional<proto::proto_contentsTimerInfo> entry;
                          if (timer) entry = timerEntry(*timer);
                          if (entry) reply.add_timer(&*entry);
                          fbb.Finish(reply.Finish());
                          return replyOf(fbb);
                      }});
    routes.push_back({"GET", "v0/user/resource/readUserTutorialInfo", "",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const std::optional<std::uint32_t> user = userOfPath(request);
                          if (!user) return refused("the user index is not a number");
                          flatbuffers::FlatBufferBuilder fbb(128);
                          fbb.Finish(proto::Createproto_readUserTutorialInfoReplyDirect(
                              fbb, store.tutorials(*user).c_str()));
                          return replyOf(fbb);
                      },
                      1, 1});
    routes.push_back({"POST", "v0/user/resource/updateUserTutorialInfo", "proto_updateUserTutorialInfo",
                      [store](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                          const auto* body = progressBody<proto::proto_updateUserTutorialInfo>(request);
                          const std::optional<std::uint32_t> user = userOfBody(*body);
                          if (!user) return refused("the request carries no user index");
                          const std::string_view list =
                              body->tutorials() != nullptr ? body->tutorials()->string_view() : "[]";
                          if (list.size() > kLongestTutorialList)
                              return refused("the tutorial list is too long");
                          store.setTutorials(*user, list);
                          return unreadReply();
                      }});
    routes.push_back({"GET", "v0/user/season", "",
                      [](const RouteRequest&) -> std::optional<RouteReply> { return unreadReply(); }});
    routes.push_back({"POST", "v0/user/item/useTicket", "proto_useTicket",
                      [](const RouteRequest&) -> std::optional<RouteReply> {
                          flatbuffers::FlatBufferBuilder fbb(32);
                          fbb.Finish(proto::Createproto_useTicketReply(fbb, kSucceeded));
                          return replyOf(fbb);
                      }});
    routes.push_back({"POST", "v0/user/push", "proto_push",
                      [](const RouteRequest&) -> std::optional<RouteReply> { return unreadReply(); }});
    routes.push_back({"GET", "v0/updateLogClientData", "",
                      [](const RouteRequest&) -> std::optional<RouteReply> { return unreadReply(); }, 1, 1});
    for (const char* path : {"v0/user/resource/systemNotice", "v0/user/resource/updateUserTutorialSkip"}) {
        routes.push_back({"GET", path, "",
                          [](const RouteRequest& request) -> std::optional<RouteReply> {
                              if (!userOfPath(request)) return refused("the user index is not a number");
                              return unreadReply();
                          },
                          2, 2});
    }
    // The local server runs no events.
    for (const char* path : {"v4/user/event", "v0/user/event/readNoticeEventList"}) {
        routes.push_back({"GET", path, "",
                          [](const RouteRequest&) -> std::optional<RouteReply> { return emptyEventList(); },
                          0, 1});
    }
    return routes;
}

}  // namespace

bool ProgressRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    const ProgressStore store(players);
    for (std::vector<Route> area : {worldRoutes(store), timerRoutes(store)}) {
        for (Route& route : area) {
            if (!routes.add(std::move(route), error)) return false;
        }
    }
    return true;
}
