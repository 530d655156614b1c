/*
 * Registers five reads that answer with a fixed result code and no entries. Each handler ignores
 * its request and user and builds its reply from constants, so no store is needed here. Four of
 * the paths share one helper, and the fifth differs in its reply type and its player_route
 * wrapper.
 */
#include "ranking_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "player_route.h"
#include "ranking_generated.h"
#include "route_body.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kRankingRead = 127;

// The path is the one thing that varies; only the result code is passed, so the reply's other
// fields keep their generated defaults.
Route petTopList(const char* path) {
    return player_route::requesterRead(path, [](const RouteRequest&, std::uint32_t) {
        return route_body::built(
            [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_petTopListReply(fbb, kRankingRead); });
    });
}

}  // namespace

bool RankingRoutes::add(RouteTable& routes, std::string& error) {
    for (Route& route : std::vector<Route>{
             petTopList("v2/user/pet/getUserPetEggDungeonTopList"),
             petTopList("v2/user/pet/getUserPetEggDungeonPrevTopList"),
             petTopList("v2/user/pet/getUserPetCarrotDungeonTopList"),
             petTopList("v2/user/pet/getUserPetCarrotDungeonPrevTopList"),
             player_route::ownRead("v0/user/event/unluckyRankingList",
                                   [](const RouteRequest&, std::uint32_t) {
                                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                                           return proto::Createproto_unluckyRankingReply(fbb, kRankingRead);
                                       });
                                   }),
         }) {
        // The first refusal ends the loop with the table's error, and routes added before it stay
        // in the table.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
