#include "arena_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "arena_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "season_progress_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

constexpr std::int32_t kArenaDone = 127;
// A new player's standing in every arena.
constexpr std::int32_t kStartScore = 1000;
constexpr std::int32_t kStartFreeMatches = 5;
constexpr std::uint8_t kStartGrade = 1;
// Opponents are numbered 1 to 5 among those offered.
constexpr std::uint32_t kLastOpponent = 5;
constexpr std::int32_t kNoSuchOpponent = 5;
// The board lists the positions 1 to 49.
constexpr std::int32_t kLastPosition = 49;

// The board kind of the path: a plain decimal.
std::optional<std::int64_t> arenaKindOf(const RouteRequest& request) {
    const std::optional<std::uint32_t> kind = route_body::decimal(request.parameters[1]);
    if (!kind) return std::nullopt;
    return static_cast<std::int64_t>(*kind);
}

RouteReply boardReply(PlayerStore& players, std::uint32_t user, std::int64_t kind) {
    std::vector<proto::proto_boardInfo> boards;
    for (const SeasonProgressStore::BoardPlace& place : SeasonProgressStore::board(players, user, kind))
        boards.emplace_back(place.position, place.slot, 0);
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readArenaBoardReplyDirect(fbb, kArenaDone, &boards);
    });
}

RouteReply storeArenaBoard(PlayerStore& players, const proto::proto_updateArenaBoard& body, std::uint32_t user) {
    std::vector<SeasonProgressStore::BoardPlace> places;
    if (const auto* boards = body.boards()) {
        for (const proto::proto_boardInfo* entry : *boards) {
            if (entry->position() < 1 || entry->position() > kLastPosition || entry->slot() < 0)
                return RouteReply::text(400, "a board place lies outside the board");
            places.push_back({entry->position(), entry->slot()});
        }
    }
    if (!SeasonProgressStore::saveBoard(players, user, body.arena_type(), places))
        return RouteReply::text(500, "the board was not stored");
    return route_body::unreadReply();
}

std::vector<Route> arenaRoutes(PlayerStore& players) {
    PlayerStore* store = &players;
    return {
        playerRead("v1/user/arenaRanking",
                   [](const RouteRequest&, std::uint32_t) {
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           const proto::proto_arenaRankingInfo info(kStartScore, 0, kStartFreeMatches, 0, kStartGrade,
                                                                    0, 0, 0, 0, 0, 0);
                           return proto::Createproto_readArenaRankingReply(fbb, &info, 0, 0, 0);
                       });
                   }),
        playerRead("v0/user/arenaGrand",
                   [](const RouteRequest&, std::uint32_t) {
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           const proto::proto_arenaGrandInfo info(kStartScore, 0, kStartFreeMatches, 0, kStartGrade, 0,
                                                                  0, 0, 0, 0);
                           return proto::Createproto_readArenaGrandReply(fbb, &info, 0, 0);
                       });
                   }),
        // A new player has no last season.
        playerRead("v0/user/resource/readRankContent",
                   [](const RouteRequest&, std::uint32_t) {
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readRankContentReply(fbb);
                       });
                   }),
        playerRead(
            "v0/user/arenaRanking/readArenaBoard",
            [store](const RouteRequest& request, std::uint32_t user) {
                const std::optional<std::int64_t> kind = arenaKindOf(request);
                if (!kind) return RouteReply::text(400, "the arena kind is not a number");
                return boardReply(*store, user, *kind);
            },
            2),
        playerBody<proto::proto_updateArenaBoard>(
            "v0/user/arenaRanking/updateArenaBoard", "proto_updateArenaBoard",
            [store](const proto::proto_updateArenaBoard& body, std::uint32_t user) {
                return storeArenaBoard(*store, body, user);
            }),
        playerRead("v0/user/arena/new",
                   [](const RouteRequest&, std::uint32_t) {
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readNewArenaReply(fbb, kStartGrade, kStartScore,
                                                                       kStartFreeMatches, 0, 0, 0, 0);
                       });
                   }),
        playerRead("v0/user/arena/new/record", [](const RouteRequest&, std::uint32_t) { return route_body::unreadReply(); }),
        playerRead(
            "v0/user/arena/new/ranking/list",
            [](const RouteRequest& request, std::uint32_t) {
                const std::string& season = request.parameters[1];
                if (season != "0" && season != "1") return RouteReply::text(400, "the season is neither 0 nor 1");
                // This season starts from the start score; the last one held nothing.
                const bool current = season == "0";
                return route_body::built([current](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_readNewArenaRankingReply(fbb, 0, current ? kStartGrade : 0,
                                                                       current ? kStartScore : 0);
                });
            },
            2),
        playerRead("v0/user/arena/new/updateMatchingUserArenaNew",
                   [](const RouteRequest&, std::uint32_t) { return route_body::unreadReply(); }),
        playerBody<proto::proto_startArenaNew>(
            "v0/user/arena/new/startArenaNew", "proto_startArenaNew",
            [](const proto::proto_startArenaNew& body, std::uint32_t) {
                const bool offered = body.opponent() >= 1 && body.opponent() <= kLastOpponent;
                return route_body::built([offered](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_startArenaNewReply(fbb, offered ? kArenaDone : kNoSuchOpponent);
                });
            }),
        playerBody<proto::proto_finishArenaNew>("v1/user/arena/new/finishArenaNew", "proto_finishArenaNew",
                                                [](const proto::proto_finishArenaNew&, std::uint32_t) {
                                                    return route_body::unreadReply();
                                                }),
    };
}

}  // namespace

bool ArenaRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    for (Route& route : arenaRoutes(players)) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
